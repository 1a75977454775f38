#pragma once

#include "elements/UIChuan.h"

namespace Vorna {

class SkeletonLoader;

struct UIChuanData : IShowData {
    int girlId = 0;
};

/// The figure on the boat's deck. It is the hostess, whichever girl the visit is for.
class Girl {
public:
    Girl(const Ref<ui::Loader3D>& loader, int girlid);
    void updateUI();

private:
    Ref<SkeletonLoader> girl;
};

/// The boat's landing, where a quiz is paid for and begun.
class UIChuanLogic final : public ViewLogic<UIChuanLogic, UIChuan, UIChuanData> {
public:
    static inline Weak<UIChuanLogic> instance;
    /// Of the latest visit; the city opens the boat with it.
    static inline int lastGirlID = 1;

    using ViewLogic::show;
    static void show(int girlID);
    /// Shows the quizzes that are left, if the landing is open.
    static void refresh();

private:
    void onShow() override;
    void updateUI();

    std::optional<Girl> girl;
};

}  // namespace Vorna
