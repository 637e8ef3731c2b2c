/*
 * Keeps a list of page descriptions and builds objects for just the one on show. start() loads the
 * names, collects the pages and shows the first; keys and messages then go through showPage(),
 * which replaces the built page and updates the labels. update() compares the content area's size
 * with the size last built for, and pages anew or rebuilds when they differ.
 */
#include "menus/gallery/Gallery.h"

#include "menus/gallery/ArtCatalog.h"
#include "menus/gallery/GalleryBuild.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectWidget.h"
#include "services/LanguageController.h"

#include <algorithm>

namespace gb {

void Gallery::SpriteGroup::visit(Fields& f, SpriteGroup& g) {
    f("title", g.title)("folders", g.folders);
}

Gallery::Gallery() {
    onMessage("NextPage", [this] { nextPage(); });
    onMessage("PreviousPage", [this] { previousPage(); });
}

void Gallery::fields(Fields& f) {
    f("content", content)("title", title)("pageLabel", pageLabel)("back", back)("nameTable", nameTable);
    f("skeletonsFirst", skeletonsFirst)("skeletonsPerPage", skeletonsPerPage)("minSkeletonCell",
                                                                              minSkeletonCell);
    f("columns", columns)("rows", rows);
    f.records("groups", groups, SpriteGroup::visit);
    f("page", page);
    f.shown("pageCount", pageCount()).shown("pageTitle", pageTitle());
    // The range check runs just while values are being read in. A columns value of 0 is reported
    // with its original number, then becomes 1.
    if (!f.loading()) return;
    // A page holds what fits on a screen.
    constexpr int kMostPerSide = 64;
    for (auto [name, value] :
         {std::pair{"skeletonsPerPage", &skeletonsPerPage}, {"columns", &columns}, {"rows", &rows}}) {
        if (*value < 1 || *value > kMostPerSide) {
            f.problem(name,
                      "must be from 1 to " + std::to_string(kMostPerSide) + ", is " + std::to_string(*value));
            *value = std::clamp(*value, 1, kMostPerSide);
        }
    }
}

std::string Gallery::pageTitle() const {
    // Before start() there are no pages, and the scene's page number may be past the end; both
    // give an empty title.
    return page >= 0 && page < pageCount() ? pages_[static_cast<std::size_t>(page)].title : std::string();
}

int Gallery::skeletonsFitting() const {
    const GameObject* area = content.get();
    const RectWidget* w = area ? area->getComponent<RectWidget>() : nullptr;
    const int most = std::max(1, skeletonsPerPage);
    if (!w || minSkeletonCell <= 0) return most;
    // Whole cells only: a width of 1000 at 270 per cell gives 3. The lower bound of 1 keeps one
    // column even in a very narrow area.
    return std::clamp(static_cast<int>(w->rectSize().x / minSkeletonCell), 1, most);
}

void Gallery::collectPages() {
    pages_.clear();
    // Remembered so that update() can tell when the count that fits has changed.
    perPage_ = skeletonsFitting();
    if (!AssetCatalog::hasCurrent()) return;
    const auto& root = AssetCatalog::current().root();
    auto add = [this](const std::string& title, bool skeletons, const std::vector<std::string>& items,
                      int per) {
        // An empty list gives no pages, so a group without sprites doesn't appear at all.
        const auto split = paginate(items, per);
        const std::string shown = names_->group(title);
        for (std::size_t i = 0; i < split.size(); ++i) {
            pages_.push_back({shown + " " + std::to_string(i + 1) + "/" + std::to_string(split.size()),
                              skeletons, split[i]});
        }
    };
    add("Characters", true, listSkeletons(root, skeletonsFirst), perPage_);
    for (const SpriteGroup& g : groups) {
        std::vector<std::string> sprites;
        for (const std::string& folder : g.folders) {
            auto more = listSprites(root, folder);
            sprites.insert(sprites.end(), more.begin(), more.end());
        }
        add(g.title, false, sprites, columns * rows);
    }
}

void Gallery::start() {
    std::vector<LoadProblem> problems;
    // Must come before collectPages(), which stores page titles already translated through names_.
    names_ = std::make_shared<const GalleryNames>(
        GalleryNames::load(nameTable, LanguageController::deviceIsVietnamese() ? "vi" : "en", problems));
    for (const LoadProblem& p : problems)
        logError(p.format());
    collectPages();
    showPage(page);
}

void Gallery::update() {
    // A window of another shape: lay the page out again for its cells.
    const GameObject* area = content.get();
    const RectWidget* w = area ? area->getComponent<RectWidget>() : nullptr;
    // The usual frame ends here, as the size hasn't changed since the page was built.
    if (!w || !shown_ || w->rectSize() == builtFor_) return;
    if (skeletonsFitting() != perPage_) {
        // Paged anew: stay with the first thing on show.
        const PageSpec was = pages_[static_cast<std::size_t>(page)];
        collectPages();
        for (std::size_t i = 0; i < pages_.size(); ++i) {
            if (pages_[i].skeletons == was.skeletons && !was.items.empty() &&
                std::find(pages_[i].items.begin(), pages_[i].items.end(), was.items.front()) !=
                    pages_[i].items.end())
                page = static_cast<int>(i);
        }
    }
    showPage(page);
}

void Gallery::showPage(int i) {
    if (pages_.empty()) return;
    const int n = pageCount();
    // The remainder of a negative number is negative in C++, hence the added n: with 5 pages, -1
    // becomes 4 and 5 becomes 0.
    page = ((i % n) + n) % n;
    if (GameObject* old = shown_.get()) {
        old->setActive(false);
        gameObject().world().destroy(old);
    }
    // Stays empty when there is no content object, and update() then leaves the page alone.
    shown_ = {};
    const PageSpec& shown = pages_[static_cast<std::size_t>(page)];
    if (GameObject* area = content.get()) {
        GameObject* built = shown.skeletons ? buildSkeletonPage(*area, shown.items, perPage_, names_)
                                            : buildSpritePage(*area, shown.items, columns, rows, *names_);
        shown_ = ObjectRef(built);
        // Without this, update() would see a difference and rebuild the page on every frame.
        if (const auto* w = area->getComponent<RectWidget>()) builtFor_ = w->rectSize();
    }
    if (GameObject* t = title.get()) t->sendMessage("SetText", shown.title);
    if (GameObject* l = pageLabel.get())
        l->sendMessage("SetText", std::to_string(page + 1) + " / " + std::to_string(n));
}

void Gallery::onKeyEvent(const InputEvent& e) {
    // One event can yield several changes; releases are ignored, so a held control turns one page
    // per press.
    for (const HeldActions::Change& c : held_.feed(e)) {
        if (c.down && c.action == Action::MenuRight) nextPage();
        if (c.down && c.action == Action::MenuLeft) previousPage();
        if (c.down && c.action == Action::MenuBack) {
            // Going back runs through the button's own click, so keys and pointer share one
            // action.
            if (GameObject* b = back.get())
                if (auto* button = b->getComponent<Button>()) button->click();
        }
    }
}

} // namespace gb
