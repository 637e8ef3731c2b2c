/*
 * Turns the result of opening the save into a banner that removes itself. saveProblemOf picks one
 * problem, showSaveNotice spawns the template and sends its label the text, and the component on
 * the banner then waits and destroys it.
 */
#include "app/SaveNotice.h"

#include "platform/core/AssetRefs.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "services/LanguageController.h"

#include <string>

namespace gb {

namespace {

struct NoticeText {
    std::string english, vietnamese;
};

const NoticeText& textFor(SaveProblem problem) {
    static const NoticeText damaged{
        "Your saved progress was damaged and has been set aside. A new game has started.",
        "Dữ liệu lưu bị hỏng và đã được cất riêng. Trò chơi mới đã bắt đầu."};
    static const NoticeText strayLog{
        "A save log that did not belong to your progress has been set aside. Your progress is unchanged.",
        "Một tệp nhật ký lưu không thuộc về tiến trình của bạn đã được cất riêng. Tiến trình của bạn vẫn "
        "còn nguyên."};
    // Anything but damaged gets the stray log text, so none has to be turned away before this
    // call, as showSaveNotice does.
    return problem == SaveProblem::damaged ? damaged : strayLog;
}

} // namespace

SaveProblem saveProblemOf(const PrefStore::OpenResult& opened) {
    // A fresh profile is the news that matters when both happened.
    if (!opened.movedAsidePath.empty()) return SaveProblem::damaged;
    // Reached only when no save was moved aside, so a stray log is reported only if it is the sole
    // problem.
    if (!opened.strayLogPath.empty()) return SaveProblem::strayLog;
    return SaveProblem::none;
}

void SaveNotice::fields(Fields& f) {
    f("seconds", seconds);
}

void SaveNotice::start() {
    startRoutine(removeLater());
}

Routine SaveNotice::removeLater() {
    co_await waitRealtime(seconds);
    // Destroys the whole banner object, not just this component.
    world().destroy(&gameObject());
}

void registerSaveNotice() {
    ComponentRegistry::instance().add<SaveNotice>();
}

void showSaveNotice(SaveProblem problem) {
    if (problem == SaveProblem::none) return;
    GameObject* notice = instantiate(TemplateRef{"SaveNotice"}, {0, 0, 0}, nullptr);
    if (!notice) return;
    // A template without a "Text" descendant still shows its banner, with whatever text it was
    // built with.
    if (GameObject* label = notice->findDescendant("Text")) {
        const NoticeText& text = textFor(problem);
        label->sendMessage("SetText", LanguageController::pick(text.english, text.vietnamese));
    }
}

} // namespace gb
