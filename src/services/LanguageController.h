#pragma once
// The game speaks Vietnamese on a Vietnamese device and English elsewhere.

#include "platform/core/Component.h"

#include <string>

namespace gb {

class LanguageController : public Component {
    GB_COMPONENT(LanguageController)
public:
    static LanguageController* ins;
    // True exactly when the device's language is Vietnamese.
    bool CheckLanguage() const;
    // Asked without a registered instance (a scene without one) gives the same answer.
    static bool deviceIsVietnamese();
    // English first, Vietnamese second, as every bilingual pair is written.
    static const std::string& pick(const std::string& english, const std::string& vietnamese);

    void awake() override;
    void onDestroy() override;
};

// A static label that shows its Vietnamese or English text from its first frame.
class TranslateLanguage : public Component {
    GB_COMPONENT(TranslateLanguage)
public:
    std::string VNI;
    std::string ENG;
    void fields(Fields& f) override;
    void start() override;
};

void registerServiceComponents();

} // namespace gb
