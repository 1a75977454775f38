/*
 * Exercises the basic controls, the touch mask and the serialised element tree. The control tests
 * build scene objects by hand, attach the platform components a control expects, and call init on
 * the wrapper before using it. Pointer events then go through the shared event system, and
 * listeners record what they hear. The tree tests need no scene objects, but call
 * BytesControl::init first and then compare records after copying or a round trip through bytes.
 */
#include <gmock/gmock.h>

#include "vorna-framework/engine/core/BytesControl.h"
#include "vorna-framework/engine/ui/UIControls.h"
#include "vorna-platform/engine/Screen.h"

namespace VornaEngine {
namespace {

using platform::SceneObject;
using platform::gui::EventSystem;
using platform::gui::RectTransform;

// The screen, the event system and the scene are shared by the whole process, so each test ends by
// emptying the last two.
struct Controls : testing::Test {
    void SetUp() override { platform::Screen::setSize(750, 1334); }
    void TearDown() override {
        EventSystem::reset();
        platform::Scene::clear();
    }

    // Both anchors lie on the parent's bottom-left corner, so the size delta is the full size.
    // Without a parent the box covers (0, 0) to (100, 100), and (50, 50) is its middle.
    static Ref<SceneObject> object(const std::string& name, const Ref<SceneObject>& parent = nullptr) {
        Ref<SceneObject> made = SceneObject::create(name, parent);
        const Ref<RectTransform> place = RectTransform::of(made);
        place->setAnchors({0, 0}, {0, 0});
        place->setPivot({0, 0});
        place->setSizeDelta({100, 100});
        place->setAnchoredPosition({0, 0});
        return made;
    }
};

TEST_F(Controls, AContainerFindsItsChildrenByNameAndKind) {
    const auto plain = make<UIObject>();
    EXPECT_EQ(plain->type(), UIElementType::None);
    plain->init(object("plain"));
    plain->bindGrid();

    const auto node = make<UIElement>();
    node->init(object("node"));
    const auto image = make<UIImage>();
    image->name = "icon";
    image->init(object("icon", node->gameObject()));
    node->registChild(image);
    EXPECT_EQ(node->getChild("icon"), image);
    EXPECT_EQ(node->getChild("none"), nullptr);
    // A missing name gives null whatever kind is asked for; a name that exists with another kind
    // throws.
    EXPECT_EQ(node->getChild<UIButton>("none"), nullptr);
    EXPECT_THROW(node->getChild<UIButton>("icon"), std::bad_cast);
    EXPECT_EQ(ViewUtils::getRootByType(image, {UIElementType::Element}), node);
    // Disposing the parent reaches the image because it was registered as a child.
    node->dispose();
    EXPECT_FALSE(image->gameObject()) << "the children let go of their objects";
}

TEST_F(Controls, ValuesTellTheirListenersAlsoWhenCodeSetsThem) {
    const Ref<SceneObject> box = object("toggle");
    box->addComponent<platform::gui::Image>();
    box->addComponent<platform::gui::Toggle>();
    const auto toggle = make<UIToggle>();
    toggle->init(box);
    std::vector<bool> heard;
    toggle->onValueChanged().add([&](bool on) { heard.push_back(on); });
    toggle->setIsOn(true);
    EventSystem::pointerDown(0, {50, 50});
    EventSystem::pointerUp(0, {50, 50});
    // The player's own pointer, with y down on the screen, takes the same way.
    for (const auto type : {platform::InputEvent::Type::PointerDown, platform::InputEvent::Type::PointerUp}) {
        // The screen is 1334 high, so 1284 from the top is 1334 - 1284 = 50 from the bottom, the
        // same spot as above.
        platform::Input::post({.type = type, .position = {50, 1284}, .pointerId = 0});
    }
    platform::Input::beginFrame();
    EventSystem::update();
    // One entry comes from setIsOn, one from the direct click and one from the posted input.
    EXPECT_THAT(heard, testing::ElementsAre(true, false, true));
    toggle->setText("开");
    EXPECT_EQ(toggle->text(), "") << "without a label";

    const Ref<SceneObject> bar = object("bar");
    // Five steps allow 0, 0.25, 0.5, 0.75 and 1. So 0.3 is heard as 0.25, and 0.9 becomes 1 even
    // though its setter tells nobody.
    bar->addComponent<platform::gui::Scrollbar>()->numberOfSteps = 5;
    const auto scroll = make<UIScrollBar>();
    scroll->init(bar);
    std::vector<float> moved;
    scroll->setChangeProgressAction([&](float value) { moved.push_back(value); });
    scroll->setValue(0.3F);
    scroll->setValueWithoutCallback(0.9F);
    EXPECT_THAT(moved, testing::ElementsAre(0.25F));
    EXPECT_FLOAT_EQ(scroll->value(), 1);

    const Ref<SceneObject> button = object("button");
    button->addComponent<platform::gui::Button>();
    object("Text", button)->addComponent<platform::gui::Text>();
    const auto labelled = make<UIButton>();
    labelled->init(button);
    labelled->setTextString("出招");
    EXPECT_EQ(labelled->getText(), "出招");
}

TEST_F(Controls, TheTouchMaskShowsOnlyWhileTouchIsOff) {
    const Ref<SceneObject> root = object("UIRoot");
    const Ref<SceneObject> mask = object("UITouchMask", root);
    // The mask is hidden before init runs, so init has to find it while it is inactive.
    mask->setActive(false);
    object("UIContainer");
    UIControl::init();
    EXPECT_EQ(UIControl::getUIContainer()->name, "UIContainer");
    EXPECT_EQ(UIControl::getUILayer(), 2);
    UIControl::setTouchEnabled(true);
    EXPECT_FALSE(mask->activeSelf());
    UIControl::setTouchEnabled(false);
    EXPECT_TRUE(mask->activeSelf());
    UIControl::setTouchEnabled(true);
    EXPECT_FALSE(mask->activeSelf());
}

TEST_F(Controls, AnElementTreeKeepsWhatIsAbsentAbsent) {
    BytesControl::init();
    const Ref<UIObjectData> tree = BytesControl::getDataByID(UIObjectData::dataID).as<UIObjectData>();
    ASSERT_TRUE(tree);
    EXPECT_TRUE(tree->children && tree->children->isEmpty());
    tree->name = "pane";
    tree->strArgs = make<std::vector<std::string>>(std::vector<std::string>{"a"});
    const auto leaf = make<UIObjectData>();
    // A new record starts with an empty list, so null has to be set explicitly to tell "no list"
    // from "empty list".
    leaf->children.reset();
    leaf->intArgs = make<std::vector<int>>(std::vector{7});
    tree->children->add(leaf);
    // A null entry keeps its place in the list and must come back as null.
    tree->children->add(nullptr);

    BytesWriteStream out;
    tree->writeBytesFull(out);
    BytesReadStream in(out.getByteArray());
    const auto read = make<UIObjectData>();
    read->readBytesFull(in);
    EXPECT_TRUE(read->dataEquals(tree));
    // The root's intArgs was never set, and reading must not turn it into an empty array.
    EXPECT_FALSE(read->intArgs);
    EXPECT_FALSE(read->children->get(0)->children);
    EXPECT_EQ(read->children->get(0)->intArgs->at(0), 7);
    EXPECT_FALSE(read->children->get(1));
}

TEST_F(Controls, AShallowCopyOfAnElementTreeSharesItsChildrenAndArrays) {
    BytesControl::init();
    const auto tree = make<UIObjectData>();
    tree->intArgs = make<std::vector<int>>(std::vector{1});
    tree->strArgs = make<std::vector<std::string>>();
    UIObjectData shallow, deep;
    shallow.shadowCopy(*tree);
    deep.copy(*tree);
    // These changes come after both copies: the shallow one must show them all, the deep one none.
    tree->children->add(make<UIObjectData>());
    tree->intArgs->push_back(2);
    tree->strArgs->emplace_back("a");
    EXPECT_TRUE(shallow.dataEquals(tree));
    EXPECT_TRUE(shallow.children == tree->children && shallow.intArgs == tree->intArgs);
    EXPECT_TRUE(deep.children->isEmpty() && deep.intArgs->size() == 1 && deep.strArgs->empty());

    // Reading into a record fills the list that it shares, and an array of the same length; one of another length is
    // replaced.
    deep.strArgs->emplace_back("b");
    BytesWriteStream out;
    deep.writeBytesFull(out);
    BytesReadStream in(out.getByteArray());
    const auto list = tree->children;
    const auto strings = tree->strArgs;
    // The bytes hold no children, one int and one string. The tree has one string, so that array
    // is filled in place and `shallow` sees "b"; it has two ints, so it gets a new array and
    // `shallow` keeps the old one.
    tree->readBytesFull(in);
    EXPECT_TRUE(tree->children == list && list->isEmpty() && shallow.children->isEmpty());
    EXPECT_TRUE(tree->strArgs == strings && shallow.strArgs->at(0) == "b");
    EXPECT_TRUE(tree->intArgs != shallow.intArgs && shallow.intArgs->size() == 2);
}

}  // namespace
}  // namespace VornaEngine
