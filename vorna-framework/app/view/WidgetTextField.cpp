/*
 * Keeps the source text apart from the shown text, so that the latter can be rebuilt when the
 * text, the parameters or the language changes. Each of these leads to updateText, which
 * translates first, then fills in parameters. Its first run also registers the language listener
 * that Dispose removes.
 */
#include "vorna-framework/app/view/WidgetTextField.h"

#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/save/Player.h"
#include "vorna-framework/app/view/WidgetControl.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/StringUtils.h"

namespace Vorna {

// A repeated text is skipped only once the listener exists, so a first empty text, equal to the
// initial _srcText, still reaches updateText.
template <class Field>
void Translated<Field>::setText(std::string_view text) {
    if (this->isDisposed()) return;
    Field::setVisible(_srcVisible && !text.empty());
    // Screens write their counters every frame.
    if (text == _srcText && _eventSerialID != -1) return;
    _srcText = text;
    updateText();
}

template <class Field>
void Translated<Field>::setVisible(bool visible) {
    Field::setVisible(visible);
    _srcVisible = visible;
}

template <class Field>
void Translated<Field>::setTextParams(std::vector<std::string> paramArr) {
    if (this->isDisposed()) return;
    _paramArr = std::move(paramArr);
    // The count dates from the last updateText, so the text has to be set before its parameters.
    // For "$1/$2" it is 2; a mismatch is logged and the update still runs.
    if (_paramArr.size() != _mergeCount) {
        Ctrl::errorLog("[WidgetTextField] 带参数字符串，设置参数个数错误 name:" + this->name);
    }
    updateText();
}

template <class Field>
void Translated<Field>::updateText() {
    std::string shown = isMultiLanguage && !_srcText.empty() ? WidgetControl::getLanguageStr(_srcText) : _srcText;
    _mergeCount = std::ranges::count(shown, '$');
    if (_mergeCount > 0) shown = StringUtils::replaceWithSign(shown, _paramArr);
    if (shown != Field::text()) {
        Field::setText(shown);
        this->keepTextForPage();
    }
    if (_eventSerialID == -1) {
        _eventSerialID =
            GameC::player->addListener(EnumCommonEvent::refreshLanguage, bind(this, &Translated::updateText));
    }
}

template <class Field>
void Translated<Field>::Dispose() {
    Field::Dispose();
    if (_eventSerialID == -1) return;
    GameC::player->removeListener(EnumCommonEvent::refreshLanguage, std::exchange(_eventSerialID, -1));
}

// The template bodies live in this file, so another field type needs its own instantiation here.
template class Translated<platform::ui::TextField>;
template class Translated<platform::ui::RichTextField>;

}  // namespace Vorna
