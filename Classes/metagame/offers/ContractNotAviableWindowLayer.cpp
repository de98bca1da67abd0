/*
 * Builds the window from its layout file, binds the rating label and sets the localized title and
 * text.
 */
#include "metagame/offers/ContractNotAviableWindowLayer.h"

ContractNotAviableWindowLayer* ContractNotAviableWindowLayer::createFromCCB() {
    return readWindow<ContractNotAviableWindowLayer>("ContractNotAviableWindowLayer",
                                                     "window_contract_not_aviable.ccbi");
}

bool ContractNotAviableWindowLayer::onAssignLayoutMember(const engine::LayoutMember& member) {
    // Tries this window's own label first; a member it does not take goes to the base class.
    return member.bind("neededRate", neededRateLabel_) || WindowLayer::onAssignLayoutMember(member);
}

void ContractNotAviableWindowLayer::fillWithLocalizedString() {
    WindowLayer::fillWithLocalizedString();
    setTitle("CONTRACT_NOT_AVIABLE_WINDOW_TITLE");
    setLocalizedText(textBoxLabel_, "CONTRACT_NOT_AVIABLE_WINDOW_TEXT");
}
