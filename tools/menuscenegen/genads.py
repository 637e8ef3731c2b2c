"""The desktop's advert cards: a full-screen card and a rewarded video panel (templates)."""
from kit import *

# A full-screen card: it closes itself after two seconds, or at a click anywhere.
full = canvas("AdFullScreen", 95, [
    W("Backdrop", [img("ui/panels/dim", [255, 255, 255, 255], hit=True), button(act("AdFullScreen", "Close"))], **STRETCH),
    W("Card", [img("ui/panels/dialog_medium")], [
        W("Tag", [sliced("ui/panels/header", 36)], [label("Label", "ADVERTISEMENT", "QUẢNG CÁO", 22, color=GOLD)],
          size=(300, 56), pos=(0, 196)),
        W("Art", [img("ui/ads/poster")], size=(520, 250), pos=(0, 40)),
        W("Title", [txt("", 30), tr("Gatebreak: Legends of the Gate", "Gatebreak: Huyền thoại Cổng thành")],
          size=(560, 44), pos=(0, -108)),
        W("Tagline", [txt("", 22, color=DIM), tr("Every gate hides a stronger foe.", "Mỗi cánh cổng ẩn giấu một kẻ thù mạnh hơn.")],
          size=(560, 34), pos=(0, -140)),
        W("Timer", [img("ui/bars/frame_thin")], [
            W("Fill", [img("ui/bars/gold_fill", imageType="filled", fillMethod="horizontal", fillAmount=0)],
              anchor=(0, 0.5), pivot=(0, 0.5), size=(314, 12), pos=(8, 0))], size=(330, 28), pos=(0, -172)),
        W("Hint", [txt("", 18, color=DIM), tr("Tap to close", "Chạm để đóng")], size=(300, 26), pos=(0, -198)),
    ], size=(640, 440)),
], comps=[{"type": "AdOverlay", "seconds": 2, "closesItself": True, "progress": "Card/Timer/Fill", "card": "Card"},
          scope(back=[act("AdFullScreen", "Close")], first="Backdrop")])

# A rewarded video: a five-second countdown; closed after it, it pays.
video = canvas("AdRewardedVideo", 95, [
    W("Backdrop", [img("ui/panels/dim", [255, 255, 255, 255], hit=True)], **STRETCH),
    W("Panel", [img("ui/panels/dialog_large")], [
        W("Tag", [sliced("ui/panels/header", 36)], [label("Label", "REWARDED VIDEO", "VIDEO CÓ THƯỞNG", 24, color=GOLD)],
          size=(380, 64), pos=(0, 262)),
        W("Screen", [sliced("ui/panels/dark", 16)], [
            W("Art", [img("ui/ads/poster")], size=(640, 308)),
            W("Ring", [img("ui/ads/countdown_ring")], [W("Countdown", [txt("5", 52, effect_size=3)], **STRETCH)],
              anchor=(1, 1), pivot=(1, 1), size=(120, 120), pos=(-16, -16)),
        ], size=(700, 340), pos=(0, 40)),
        W("Timer", [sliced("ui/bars/frame_thin", 8)], [
            W("Fill", [img("ui/bars/gold_fill", imageType="filled", fillMethod="horizontal", fillAmount=0)],
              anchor=(0, 0), anchor_max=(1, 1), size=(-16, -16))], size=(660, 28), pos=(0, -160)),
        W("Hint", [txt("", 22, color=DIM), tr("Watch to the end for your reward", "Xem hết video để nhận thưởng")],
          size=(660, 34), pos=(0, -200)),
        icon_button("btnCloseVideo", "close", [act("AdRewardedVideo", "Close")], size=(84, 84), anchor=(1, 1), pos=(-30, -30)),
    ], size=(900, 580)),
], comps=[{"type": "AdOverlay", "seconds": 5, "closesItself": False, "countdown": "Countdown", "progress": "Panel/Timer/Fill", "card": "Panel"},
          scope(back=[act("AdRewardedVideo", "Close")], first="btnCloseVideo")])

write("templates/AdFullScreen.json", full)
write("templates/AdRewardedVideo.json", video)
