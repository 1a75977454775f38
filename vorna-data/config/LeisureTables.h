#pragma once

#include "vorna-framework/app/flow/config/ConfigTable.h"

namespace Vorna {

/// A stage of the pet, which is also a pet of the park.
struct GPet1Config : ConfigTable<GPet1Config> {
    int id = 0;
    std::string name;
    std::string icon;
    int model = 0;
    float zoom = 0;
    int trend = 0;  ///< 1 mirrors the model
    int levelmax = 0;
    int equipUnlock = 0;
    float goldUnlock = 0;  ///< base chance of the stage-up
    int initialStone = 0;
    int initialSkill = 0;
    std::string desc1;
    std::vector<int> reward;  ///< weight of park box i + 1
    int xdfailcd = 0;
    int talkid = 0;
    int high = 0;
    BOOST_DESCRIBE_CLASS(GPet1Config, (),
                         (id, name, icon, model, zoom, trend, levelmax, equipUnlock, goldUnlock, initialStone,
                          initialSkill, desc1, reward, xdfailcd, talkid, high),
                         (), ())
};

/// A level of the pet.
struct GPet2Config : ConfigTable<GPet2Config> {
    int lv = 0;
    int exp = 0;
    int exp1 = 0;                                    ///< total experience at which the level ends
    std::vector<std::vector<int>> initialAttribute;  ///< [attribute, value]
    BOOST_DESCRIBE_CLASS(GPet2Config, (), (lv, exp, exp1, initialAttribute), (), ())
};

/// A box of the pet park.
struct GBoxPetConfig : ConfigTable<GBoxPetConfig> {
    int id = 0;
    int time = 0;  ///< seconds until it opens
    std::string icon;
    int rewardBox = 0;
    BOOST_DESCRIBE_CLASS(GBoxPetConfig, (), (id, time, icon, rewardBox), (), ())
};

/// A girl.
struct GLoveConfig : ConfigTable<GLoveConfig> {
    int id = 0;
    std::string name;
    std::string icon;
    std::string model;
    int marry = 0;                      ///< love stage from which she can be married
    std::vector<int> initialAttribute;  ///< [attribute, bonus once married, bonus of each fragment]
    int initialSkill = 0;
    std::vector<int> unlock;  ///< keys given at each love stage
    BOOST_DESCRIBE_CLASS(GLoveConfig, (), (id, name, icon, model, marry, initialAttribute, initialSkill, unlock), (),
                         ())
};

/// A love stage.
struct GLoveStageConfig : ConfigTable<GLoveStageConfig> {
    int id = 0;
    int stage = 0;
    std::string icon;
    std::string nameLove;
    int exp = 0;  ///< affection at which the stage ends
    BOOST_DESCRIBE_CLASS(GLoveStageConfig, (), (id, stage, icon, nameLove, exp), (), ())
};

/// A question of the boat quiz.
struct GBoatRoseConfig : ConfigTable<GBoatRoseConfig> {
    int id = 0;
    int name = 0;  ///< the quiz set
    std::string nameType;
    int place = 0;
    std::string topic;
    std::string answer1;  ///< the right one
    std::string answer2;
    std::string answer3;
    int rewardRight = 0;
    int rewardFalse = 0;
    BOOST_DESCRIBE_CLASS(GBoatRoseConfig, (),
                         (id, name, nameType, place, topic, answer1, answer2, answer3, rewardRight, rewardFalse), (),
                         ())
};

/// What a figure says now and then.
struct GBubblesConfig : ConfigTable<GBubblesConfig> {
    int id = 0;
    std::vector<std::string> desc;  ///< one is picked at random
    std::vector<int> addtime;       ///< [min, max) seconds between two showings
    int deltime = 0;                ///< seconds shown
    BOOST_DESCRIBE_CLASS(GBubblesConfig, (), (id, desc, addtime, deltime), (), ())
};

/// A place of the ferris wheel, with up to three buildings to explore.
struct GFerrisWheelConfig : ConfigTable<GFerrisWheelConfig> {
    int id = 0;
    int name = 0;
    std::string place;
    int stage = 0;
    std::vector<std::vector<int>> reward;  ///< the slots: [pack, weight, draw from which it is guaranteed]
    std::string relicName;
    std::string buildingName1;
    std::string buildingIcon1;
    int buildingReward1 = 0;
    std::string buildingName2;
    std::string buildingIcon2;
    int buildingReward2 = 0;
    std::string buildingName3;
    std::string buildingIcon3;
    int buildingReward3 = 0;
    BOOST_DESCRIBE_CLASS(GFerrisWheelConfig, (),
                         (id, name, place, stage, reward, relicName, buildingName1, buildingIcon1, buildingReward1,
                          buildingName2, buildingIcon2, buildingReward2, buildingName3, buildingIcon3, buildingReward3),
                         (), ())
};

/// A prize of the online turntable.
struct GKaifuzhuanpanConfig : ConfigTable<GKaifuzhuanpanConfig> {
    int id = 0;
    std::string name;
    std::string icon;
    int rewardid = 0;
    BOOST_DESCRIBE_CLASS(GKaifuzhuanpanConfig, (), (id, name, icon, rewardid), (), ())
};

/// A team reward of the online turntable.
struct GInvitationConfig : ConfigTable<GInvitationConfig> {
    int id = 0;
    int invitationType = 0;
    int invitationNum = 0;  ///< invited players needed
    std::string icon;
    int reward = 0;
    int addNum = 0;  ///< turntable tickets added
    BOOST_DESCRIBE_CLASS(GInvitationConfig, (), (id, invitationType, invitationNum, icon, reward, addNum), (), ())
};

}  // namespace Vorna
