#pragma once

// The small parts that screens all over the game are built from.

#include "elements/GOLoader.h"
#include "elements/ItemBubble.h"
#include "elements/Panel1.h"
#include "elements/PrefabLoader.h"
#include "elements/petline.h"

namespace Vorna {

class GameObjectLoader;
struct GBubblesConfig;

/// The frame of a screen that fills a page of the main screen.
class Panel1Logic final : public ItemLogicOf<Panel1> {
public:
    /// Hosts the view on the present page, wires the close button, and keeps `main`, its content, filling the frame.
    void initUI(const Ref<BaseLogic>& logic, const Ref<ui::Widget>& main);
};

/// A slot that plays particle effects. Its custom data is "NAME[,autoRemove[,autoPlay]]".
class PrefabLoaderLogic final : public ItemLogicOf<PrefabLoader> {
public:
    void load() { load(url, autoRemove); }
    /// An effect that is playing already goes on beside the new one.
    void load(std::string name, bool removeWhenOver);

    /// Runs when an effect has removed itself.
    Action onComp;
    /// Of the newest effect.
    Ref<GameObjectLoader> loader;
    std::string url;
    bool autoRemove = false;
    bool autoPlay = true;

private:
    void onParseFromParent() override;
    void loadOnce();

    bool loaded = false;
};

/// Shows for good the effect that its custom data names.
class GOLoaderLogic final : public ItemLogicOf<GOLoader> {
    void onParseFromParent() override;
};

/// What a figure says.
class ItemBubbleLogic final : public ItemLogicOf<ItemBubble> {
public:
    /// Shows a random line of a `GBubblesConfig` row.
    void initItem(int bubbleid);
    /// A random pause before the next bubble, in milliseconds.
    int getCD() const { return pauseOf(*_config); }
    static int pauseOf(const GBubblesConfig& talk);

private:
    Ref<const GBubblesConfig> _config;
};

/// An attribute and its next value.
class petlineLogic final : public ItemLogicOf<petline> {
public:
    void initItem(std::string_view a, std::string_view b);
};

}  // namespace Vorna
