#include "metagame/menu/LoadingView.h"

#include "shell/LocalizedString.h"
#include "toolkit/Widgets.h"

LoadingView::LoadingView() : ColorLayer({0, 0, 0, 200}) {
    addAt(this, makeCaption(LocalizedString("LOADING_TITLE")), getContentSize().center());
}
