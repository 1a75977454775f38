#pragma once

#include "vorna-platform/ui/Widget.h"

namespace platform {
class Font;
struct InputEvent;
}  // namespace platform

namespace platform::ui {

class TextLayout;

/// Text with bracket markup that wraps, and either shrinks to its box or grows with its words. A box of one line that
/// may neither wrap nor shrink ends what does not fit in an ellipsis.
class TextField : public Widget {
public:
    TextField();
    ~TextField() override;

    /// As set, with its markup and variables.
    std::string text() const override { return _text; }
    /// The layout, titles and pages all write through this.
    void setText(std::string_view text) override;
    /// What a reader sees.
    std::string plainText() const;
    /// What the lines take up; right as soon as the text is set.
    float textWidth() const;
    float textHeight() const;

    /// Gives "{name=default}" in the text a value, which shows after `flushVars`.
    TextField& setVar(std::string_view variable, std::string_view value);
    void flushVars();

    Color color() const { return _color; }
    void setColor(Color color) { restyle(_color, color); }
    float fontSize() const { return _fontSize; }
    void setFontSize(float size) { restyle(_fontSize, size); }
    void setOutline(Color color, float width);
    Align align() const { return _align; }
    void setAlign(Align align) { restyle(_align, align); }
    bool markupEnabled() const { return _markup; }
    void setMarkupEnabled(bool enabled) { restyle(_markup, enabled); }
    /// The axes on which its size follows its words: both, for one made in code.
    void setAutoSize(Axes axes) { restyle(_grows, axes); }

    void apply(Property property, const Value& value) override;
    Value read(Property property) const override;

protected:
    /// Lays the text out anew and, where it grows, takes that size.
    void updateSize();
    const TextLayout& layout() const;
    virtual std::string shownText() const;
    virtual Color shownColor() const { return _color; }
    /// One line that neither wraps nor shrinks.
    void makeSingleLine() { _wraps = _shrinks = false; }

    void OnUpdate() override;
    void drawContent(Canvas& canvas) const override;
    /// What shows `with` an empty text goes: the tag under a line that says nothing.
    bool showsSomething() const override { return !_text.empty(); }
    void drawText(Canvas& canvas) const;
    void resized() override;

private:
    using Variables = std::vector<std::pair<std::string, std::string>>;

    template <class T>
    void restyle(T& field, const T& value) {
        if (change(field, value)) updateSize();
    }

    std::string _text;
    Variables _variables, _flushedVariables;
    mutable std::unique_ptr<TextLayout> _layout;
    /// The font of `_layout`.
    mutable Ref<Font> _font;
    Color _color = Color::black(), _outlineColor = Color::black();
    float _fontSize = 26, _outlineWidth = 0, _leading = 0;
    Align _align = Align::Left;
    VAlign _valign = VAlign::Middle;
    Axes _grows = Axes::Both;
    bool _markup = true, _wraps = true, _shrinks = true, _takingSize = false;
};

/// A text field whose links take clicks.
class RichTextField : public TextField {
public:
    /// With the address as `link`.
    EventSignal onClickLink;

protected:
    Widget* hitContent(Vec2 local) override;
    void clicked(Event& event) override;
    void release() override { onClickLink.clear(); }
};

/// One line that the player edits, with an input method and paste. A tap gives it the focus, and a tap elsewhere or
/// Return takes that away.
class TextInput final : public TextField {
public:
    TextInput();

    void setText(std::string_view text) override;
    /// Shown faintly while it is empty.
    void setPrompt(std::string_view prompt);
    /// In characters; 0 for no limit.
    void setMaxLength(int length) { change(_maxLength, length); }
    bool focused() const;
    void requestFocus();

    void apply(Property property, const Value& value) override;

    /// When the player, and not the code, has changed the text.
    Signal<> onChanged;
    Signal<> onFocusIn;
    Signal<> onFocusOut;

private:
    friend struct Stage;

    void focusChanged();
    void take(const InputEvent& event);
    void takeKey(const InputEvent& event);
    void replace(size_t from, size_t to, std::string_view with);
    bool showsPrompt() const;
    float caretX() const;
    float scrollX() const;

    std::string shownText() const override;
    Color shownColor() const override;
    void drawContent(Canvas& canvas) const override;
    bool isSolid() const override { return true; }
    void pressed(Event& event) override;
    void stageChanged() override;
    void release() override;

    std::string _prompt;
    /// The input method's unfinished text, shown at the caret.
    std::string _composition;
    size_t _caret = 0;
    int _maxLength = 0;
};

}  // namespace platform::ui
