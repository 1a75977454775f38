/*
 * Lays out, measures and draws text, and lets the player edit it. The stored text passes through
 * shownText, which fills in variables, into a StyledText and then a TextLayout. That layout is
 * built on first need and kept until a change of style, font or size drops it. TextInput adds a
 * caret, counted in characters and not bytes, and a composition that is drawn at the caret but
 * joins the text only when it is committed. Its keys and text arrive through take while it has the
 * focus.
 */
#include "vorna-platform/ui/TextField.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "vorna-platform/engine/Clock.h"
#include "vorna-platform/engine/Input.h"
#include "vorna-platform/render/Font.h"
#include "vorna-platform/ui/Stage.h"
#include "vorna-platform/ui/TextLayout.h"

namespace platform::ui {
namespace {

constexpr float CaretWidth = 2;

}  // namespace

// TextLayout is a complete type here, which the unique_ptr needs in order to delete it.
TextField::TextField() = default;
TextField::~TextField() = default;

void TextField::setText(std::string_view text) {
    if (_text == text) return;
    const bool wasEmpty = _text.empty();
    restyle(_text, std::string(text));
    // Companions are told only when the text turns from empty to filled or back.
    if (_text.empty() != wasEmpty) showCompanions();
}

// Replaces {name} and {name=default} by flushed variables. With n flushed as 5, "{n=3} left" reads
// "5 left"; with n unset it reads "3 left" if markup is on, and stays as written if not. An
// opening brace without a closing one ends the search.
std::string TextField::shownText() const {
    std::string text = _text;
    for (size_t open = 0; (open = text.find('{', open)) != std::string::npos;) {
        const size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        const std::string inside = text.substr(open + 1, close - open - 1);
        const size_t equals = inside.find('=');
        const auto variable =
            std::ranges::find(_flushedVariables, inside.substr(0, equals), &Variables::value_type::first);
        const bool isSet = variable != _flushedVariables.end();
        if (!isSet && (equals == std::string::npos || !_markup)) {
            // Steps over this brace alone, so that in "{a{n}" the inner {n} is still found.
            ++open;
            continue;
        }
        const std::string value = isSet ? variable->second : inside.substr(equals + 1);
        text.replace(open, close - open + 1, value);
        // Continues behind the inserted value. Braces in it are not expanded, and a value that
        // contains its own name cannot loop forever.
        open += value.size();
    }
    return text;
}

std::string TextField::plainText() const { return StyledText::parse(shownText(), _markup, _fontSize, _color).plain(); }

float TextField::textWidth() const { return layout().size().x; }

float TextField::textHeight() const { return layout().size().y; }

// Replaces an earlier value of the same name. Nothing shows until flushVars copies the whole list,
// so several variables can change with one new layout.
TextField& TextField::setVar(std::string_view variable, std::string_view value) {
    std::erase_if(_variables, [&](const auto& entry) { return entry.first == variable; });
    _variables.emplace_back(variable, value);
    return *this;
}

void TextField::flushVars() { restyle(_flushedVariables, _variables); }

// The outline is handed over at drawing time, so the layout can stay.
void TextField::setOutline(Color color, float width) {
    change(_outlineColor, color);
    change(_outlineWidth, width);
}

const TextLayout& TextField::layout() const {
    if (!_layout) {
        // Kept beside the layout, which is given a bare pointer to it, and compared in OnUpdate to
        // notice a new default font.
        _font = Stage::font();
        const TextLayout::Box box{size(), _grows, _align, _valign, _leading, _wraps, _shrinks};
        _layout = std::make_unique<TextLayout>(StyledText::parse(shownText(), _markup, _fontSize, shownColor()), box,
                                               _font.get());
    }
    return *_layout;
}

// Drops the layout, then fits the growing axes to the text. Reading textWidth or textHeight builds
// the new layout at once, with the old size as its box.
void TextField::updateSize() {
    _layout.reset();
    if (_grows == Axes::None || (_text.empty() && size() == Vec2{})) return;
    const Vec2 own{hasX(_grows) ? textWidth() : width(), hasY(_grows) ? textHeight() : height()};
    // Tells resized that this change comes from the text itself, so the layout just measured is
    // kept. It is raised only for a real change, or it would linger and swallow a later resize.
    _takingSize = own != size();
    setSize(own);
}

void TextField::resized() {
    if (std::exchange(_takingSize, false)) return;
    _layout.reset();
    // A new width can break the lines elsewhere, so a field that grows only downwards needs a new
    // height.
    if (_grows == Axes::Y && !_text.empty()) updateSize();
}

void TextField::OnUpdate() {
    if (_layout && _font != Stage::font()) updateSize();
}

void TextField::drawContent(Canvas& canvas) const {
    // Only a fixed box that neither wraps nor shrinks its text cuts off what runs over.
    if (_grows == Axes::None && !_wraps && !_shrinks) canvas.clipRect({0, 0, width(), height()});
    drawText(canvas);
}

void TextField::drawText(Canvas& canvas) const { layout().draw(canvas, {_outlineWidth, _outlineColor}); }

void TextField::apply(Property property, const Value& value) {
    switch (property) {
        case Property::AutoSize: setAutoSize(value.choice<Axes>()); break;
        case Property::FontSize: setFontSize(value.number()); break;
        case Property::Color: setColor(colorOf(value)); break;
        case Property::Outline: setOutline(colorOf(value), value.numbers.back()); break;
        case Property::Align: setAlign(value.choice<Align>()); break;
        case Property::VAlign: restyle(_valign, value.choice<VAlign>()); break;
        case Property::Leading: restyle(_leading, value.number()); break;
        case Property::Markup: setMarkupEnabled(value.flag()); break;
        case Property::Wrap: restyle(_wraps, value.flag()); break;
        case Property::Shrink: restyle(_shrinks, value.flag()); break;
        default: Widget::apply(property, value);
    }
}

Value TextField::read(Property property) const {
    switch (property) {
        case Property::FontSize: return toValue(_fontSize);
        case Property::Color: return toValue(_color);
        case Property::Outline: return toValue(_outlineColor, _outlineWidth);
        default: return Widget::read(property);
    }
}

Widget* RichTextField::hitContent(Vec2 local) {
    // A point on a link hits this field directly; elsewhere the base class decides.
    return layout().linkAt(local).empty() ? TextField::hitContent(local) : this;
}

void RichTextField::clicked(Event& event) {
    event.link = layout().linkAt(rootToLocal(event.position));
    if (!event.link.empty()) onClickLink(event);
}

TextInput::TextInput() {
    makeSingleLine();
    setAutoSize(Axes::None);
    setMarkupEnabled(false);
}

void TextInput::setText(std::string_view text) {
    // Text set from code puts the caret at its end. Edits by the player go to TextField::setText
    // instead and place the caret themselves.
    _caret = decodeText(text).size();
    TextField::setText(text);
}

void TextInput::setPrompt(std::string_view prompt) {
    if (change(_prompt, std::string(prompt))) updateSize();
}

bool TextInput::focused() const { return Stage::focus().get() == this; }

void TextInput::requestFocus() {
    if (!isDisposed()) Stage::setFocus(refOf(this));
}

// Runs on the input that lost the focus and on the one that gained it. An unfinished composition
// is discarded, and the text is laid out again because the prompt depends on the focus.
void TextInput::focusChanged() {
    _composition.clear();
    updateSize();
    if (focused()) {
        // The extent is the difference of two converted corners, so it includes the scale of the
        // widgets around.
        const Vec2 corner = localToGlobal(), extent = localToGlobal(size()) - corner;
        Input::startTextInput({corner.x, corner.y, extent.x, extent.y});
        onFocusIn();
    } else {
        Input::stopTextInput();
        onFocusOut();
    }
}

void TextInput::pressed(Event& event) {
    // Comes first, since gaining the focus replaces the prompt and changes the cells and scrollX
    // used below.
    requestFocus();
    const float x = rootToLocal(event.position).x + scrollX();
    // The caret goes after each character whose centre lies left of the tap. With cells 10 wide, a
    // tap at 16 passes the centres 5 and 15 and gives 2. Cells of a running composition count too,
    // hence the limit on the next line.
    const auto lieBefore =
        std::ranges::count_if(layout().cells(), [x](const Rect& cell) { return cell.center().x < x; });
    _caret = std::min<size_t>(lieBefore, decodeText(text()).size());
}

void TextInput::take(const InputEvent& event) {
    if (event.type == InputEvent::Type::KeyDown) {
        // During a composition keys belong to the input method; a Backspace there must not delete
        // text that is already committed.
        if (_composition.empty()) takeKey(event);
        return;
    }
    // Committed text ends the composition, which is cleared before the text is inserted so that it
    // does not show twice.
    _composition = event.type == InputEvent::Type::Composition ? event.text : "";
    updateSize();
    if (event.type == InputEvent::Type::Text) replace(_caret, _caret, event.text);
}

void TextInput::takeKey(const InputEvent& event) {
    const size_t length = decodeText(text()).size();
    // Both neighbours stop at the text's ends. Backspace at the start thus asks for an empty
    // replacement, which replace ignores.
    const size_t before = _caret > 0 ? _caret - 1 : 0, after = std::min(_caret + 1, length);
    switch (event.key) {
        case Key::Backspace: replace(before, _caret, ""); break;
        case Key::Delete: replace(_caret, after, ""); break;
        case Key::Left: _caret = before; break;
        case Key::Right: _caret = after; break;
        case Key::Home: _caret = 0; break;
        case Key::End: _caret = length; break;
        case Key::Return:
        case Key::KeypadEnter: Stage::setFocus(nullptr); break;
        case Key::V:
            if (Input::controlHeld()) replace(_caret, _caret, Input::clipboard());
            break;
        default: break;
    }
}

// Swaps the characters from `from` up to `to` for new ones; it needs from <= to <= length. Control
// characters such as line breaks are removed first, which keeps pasted text on one line.
void TextInput::replace(size_t from, size_t to, std::string_view with) {
    std::u32string characters = decodeText(text()), added = decodeText(with);
    std::erase_if(added, [](char32_t character) { return character < U' '; });
    characters.erase(from, to - from);
    const auto limit = static_cast<size_t>(_maxLength);
    // Cuts the addition, not the text: with a limit of 10 and 8 characters left, 5 new ones shrink
    // to 2. The inner min keeps the unsigned difference from wrapping when the text already
    // exceeds the limit. A limit of 0 means none.
    if (limit > 0) added.resize(std::min(added.size(), limit - std::min(limit, characters.size())));
    if (from == to && added.empty()) return;
    TextField::setText(encodeText(characters.insert(from, added)));
    // Set before onChanged, so that handlers find text and caret in step.
    _caret = from + added.size();
    onChanged();
}

bool TextInput::showsPrompt() const { return text().empty() && !focused(); }

std::string TextInput::shownText() const {
    if (showsPrompt()) return _prompt;
    std::u32string characters = decodeText(text());
    // The caret can briefly lie beyond the text, because replace stores a shorter text before it
    // moves the caret.
    return encodeText(characters.insert(std::min(_caret, characters.size()), decodeText(_composition)));
}

Color TextInput::shownColor() const {
    constexpr float PromptAlpha = 0.45f;
    return showsPrompt() ? color().withAlpha(PromptAlpha) : color();
}

float TextInput::caretX() const {
    const std::vector<Rect>& cells = layout().cells();
    // With nothing to stand beside, the caret follows the alignment: in a field 102 wide it stands
    // at 0, 50 or 100.
    if (cells.empty()) return (width() - CaretWidth) * shareBefore(align());
    const size_t place = _caret + decodeText(_composition).size();
    return place < cells.size() ? cells[place].x : cells.back().right();
}

float TextInput::scrollX() const {
    // Shifts the text just enough to keep the caret in view. In a field 102 wide, a caret at 130
    // gives 30, and one at -20 gives -20. Without the focus the text is not shifted.
    return focused() ? caretX() - std::max(0.0f, std::min(caretX(), width() - CaretWidth)) : 0;
}

void TextInput::drawContent(Canvas& canvas) const {
    constexpr double BlinkSeconds = 1.1;
    canvas.clipRect({0, 0, width(), height()});
    canvas.translate({-scrollX(), 0});
    drawText(canvas);
    // Lit for 0.6 of each period, which is 0.66 of 1.1 seconds.
    if (focused() && std::fmod(Clock::secondsSinceStart() / BlinkSeconds, 1) < 0.6) {
        canvas.fillRect({caretX(), (height() - fontSize()) / 2, CaretWidth, fontSize()}, color());
    }
}

void TextInput::stageChanged() {
    // An input that has left the stage must not go on receiving keys.
    if (!onStage() && focused()) Stage::setFocus(nullptr);
}

void TextInput::release() {
    // Cleared before the focus is given up, so that onFocusOut does not call handlers during
    // release.
    for (Signal<>* signal : {&onChanged, &onFocusIn, &onFocusOut}) signal->clear();
    if (focused()) Stage::setFocus(nullptr);
}

void TextInput::apply(Property property, const Value& value) {
    if (property == Property::Prompt) {
        setPrompt(value.text);
    } else if (property == Property::Limit) {
        setMaxLength(value.whole());
    } else {
        TextField::apply(property, value);
    }
}

}  // namespace platform::ui
