/*
 * Chooses between Vietnamese and English text by asking for the device language at each call, so
 * nothing is cached and the static functions need no live controller. The label component picks
 * once, in start, and passes its text on as a message. The registration of the service components
 * also sits here.
 */
#include "services/LanguageController.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/World.h"
#include "platform/host/DeviceLanguage.h"
#include "services/EventDispatcher.h"
#include "services/SoundAndMusic.h"

namespace gb {

LanguageController* LanguageController::ins = nullptr;

bool LanguageController::deviceIsVietnamese() {
    return deviceLanguage() == "vi";
}

bool LanguageController::CheckLanguage() const {
    return deviceIsVietnamese();
}

// Returns a reference to one of the two arguments, so the result is valid only as long as the
// strings passed in.
const std::string& LanguageController::pick(const std::string& english, const std::string& vietnamese) {
    return deviceIsVietnamese() ? vietnamese : english;
}

void LanguageController::awake() {
    if (ins && ins != this && !ins->destroyed()) {
        world().destroy(&gameObject());
        return;
    }
    ins = this;
}

void LanguageController::onDestroy() {
    // A duplicate that removed itself in awake must not clear the pointer to the surviving
    // controller.
    if (ins == this) ins = nullptr;
}

void TranslateLanguage::fields(Fields& f) {
    f("VNI", VNI)("ENG", ENG);
}

void TranslateLanguage::start() {
    // The label on the same object takes the text through its "SetText" message.
    gameObject().sendMessage("SetText", LanguageController::deviceIsVietnamese() ? VNI : ENG);
}

void registerServiceComponents() {
    auto& r = ComponentRegistry::instance();
    r.add<LanguageController>();
    r.add<TranslateLanguage>();
    r.add<Observer::EventDispatcher>();
    r.add<SoundAndMusic>();
}

} // namespace gb
