#pragma once

#include "vorna-framework/app/view/ALogic.h"
#include "vorna-platform/ui/Stage.h"

namespace Vorna {

/// The first view model of this kind in the widget's tree, itself included.
template <class Model>
Ref<Model> findIn(const Ref<ui::Widget>& widget) {
    if (auto model = widget.as<Model>()) return model;
    for (const Ref<ui::Widget>& part : widget->parts()) {
        if (auto model = findIn<Model>(part)) return model;
    }
    return nullptr;
}

/// The view model of this kind that the screen shows, if any.
template <class Model>
Ref<Model> shown() {
    return findIn<Model>(ui::Root::instance());
}

}  // namespace Vorna
