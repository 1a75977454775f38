#pragma once

#include "vorna-framework/engine/core/Prelude.h"
#include "vorna-platform/ui/TextField.h"

namespace Vorna {

/// A text field that translates its text, fills "$1", "$2", ... with parameters and hides while the text is empty.
template <class Field>
class Translated final : public Field {
public:
    void setText(std::string_view text) override;
    /// What the owner asked for, whether or not an empty text hides the field.
    bool visible() const override { return _srcVisible; }
    void setVisible(bool visible) override;
    void setTextParams(std::vector<std::string> paramArr);
    void Dispose() override;

    /// Switch it off for words from outside, which must show as they are.
    bool isMultiLanguage = true;

private:
    void updateText();

    std::string _srcText;
    std::vector<std::string> _paramArr;
    /// How many "$" the translated text has.
    size_t _mergeCount = 0;
    int _eventSerialID = -1;
    bool _srcVisible = true;
};

extern template class Translated<platform::ui::TextField>;
extern template class Translated<platform::ui::RichTextField>;

using WidgetTextField = Translated<platform::ui::TextField>;
using WidgetRichTextField = Translated<platform::ui::RichTextField>;

}  // namespace Vorna
