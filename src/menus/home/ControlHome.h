#pragma once
// The home screen (scene 1): the selected hero before the hero's own
// background, the hero's level, four base stats and the gold, the hub of the
// five dialogs, the settings sliders, the exit confirmation, the gold gift paid
// for by a rewarded video, and the way back to character select. The dialogs
// call back here to refresh the gold and the hero model, to move the chain and
// to hide or show the corner buttons.

#include "platform/core/Component.h"
#include "services/ads/MobileRewardAd.h"

#include <vector>

namespace gb {

class ControlHome : public Component, public VideoRewardTarget {
    GB_COMPONENT(ControlHome)
public:
    static ControlHome* instance;

    struct Chain {
        float yStart = 0; // local y when raised out of the way (canvas pixels)
        float yEnd = 0;   // local y when hanging in view
        ObjectRef OBChain;
    };
    std::vector<Chain> arrayChain;
    ObjectRef bgSpartan, bgDarkNight;
    ObjectRef ui;
    ObjectRef sliderMusic, sliderSound;
    ObjectRef panelExit, dialogExit;
    ObjectRef txtLV, txtAtk, txtDef, txtHP, txtMp;
    ObjectRef txtCoin, txtCoin1, txtCoin2;
    int idNV = 0;
    ObjectRef btnSetting, btnBack, btnExit;
    ObjectRef imgExit;
    ObjectRef dialogXemVideo; // 0 backdrop, 1 offer, 2 reward
    ObjectRef panelSetting;   // the settings popover the settings button opens

    ControlHome();
    void fields(Fields& f) override;
    void awake() override;
    void start() override;
    void onDestroy() override;

    void LoadStat();
    void LoadDetail();
    void CapNhatVang();
    void CapNhatVuKhi();
    void moveStart(int idChain);
    void moveEnd(int idChain);
    void TatBatButton(int i);
    void changeValueSound();
    void changeValueMusic();
    void OpenExit();
    void CloseExit();
    void Exit();
    void ReloadScenes();
    void Open();
    void CLose();
    void btnXem();
    void ShowQuaTang();
    void OpenSetting();
    void CloseSetting();

    // A gift video watched to its end.
    void onVideoReward() override { ShowQuaTang(); }

private:
    Routine quitSoon();
    void moveChain(int idChain, bool raise);
};

} // namespace gb
