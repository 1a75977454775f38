#pragma once

#include "elements/UIDati.h"
#include "elements/UIDatiComp.h"
#include "elements/chuanButton1.h"
#include "vorna-system/boat/ChuanSystem.h"

namespace Vorna {

struct UIDatiData : IShowData {
    /// The set of questions.
    int id = 1;
};

/// The quiz. A tap marks the answer at once, and a second later it is booked and the next question slides in.
class UIDatiLogic final : public ViewLogic<UIDatiLogic, UIDati, UIDatiData> {
private:
    void onShow() override;
    void onUpdate(int dt) override;

    void updateUI();
    Ref<chuanButton1> answerButton(int index) const;
    void offerAnswer(int index, const std::string& answer);
    void onAnswer(int index);
    void finish();

    /// The questions, shuffled, and the place of the present one.
    ChuanSystem::Questions ts;
    int curp = 0;
    ChuanSystem::Questions rights, wrongs;
    bool isRight = false;
    /// When the answer just given is booked, in seconds since the start.
    std::optional<double> updateTime;
};

struct UIDatiCompData : IShowData {
    /// They have been paid already.
    RewardList rs;
    ChuanSystem::Questions rights, wrongs;
};

/// The grade, score and rewards of a finished quiz.
class UIDatiCompLogic final : public ViewLogic<UIDatiCompLogic, UIDatiComp, UIDatiCompData> {
    void onShow() override;
};

struct UIDatiStartData : IShowData {};

/// A title page for the quiz. It has no layout, and nothing opens it.
class UIDatiStartLogic final : public BaseLogic {
public:
    std::string_view getModelName() const override { return "UIDatiStart"; }
};

}  // namespace Vorna
