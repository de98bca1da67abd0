#include "metagame/offers/CongratulationsWindowLayer.h"

#include "shell/BuildSettings.h"
#include "shell/services/SystemWrapper.h"

CongratulationsWindowLayer* CongratulationsWindowLayer::createFromCCB() {
    return readWindow<CongratulationsWindowLayer>("CongratulationsWindowLayer", "window_congratulations.ccbi");
}

void CongratulationsWindowLayer::okAction() {
    SystemWrapper::openURL(settings::kStorePage);
    WindowLayer::okAction();
}

void CongratulationsWindowLayer::fillWithLocalizedString() {
    setTitle("CONGRATULATIONS_WINDOW_TITLE");
    setLocalizedText(textBoxLabel_, "CONGRATULATIONS_WINDOW_TEXT");
}
