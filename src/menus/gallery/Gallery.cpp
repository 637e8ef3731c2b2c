#include "menus/gallery/Gallery.h"

#include "menus/gallery/ArtCatalog.h"
#include "menus/gallery/GalleryBuild.h"
#include "platform/core/Assets.h"
#include "platform/core/World.h"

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
    f("content", content)("title", title)("pageLabel", pageLabel);
    f("skeletonsFirst", skeletonsFirst)("skeletonsPerPage", skeletonsPerPage)("columns", columns)("rows",
                                                                                                  rows);
    f.records("groups", groups, SpriteGroup::visit);
    f("page", page);
    f.shown("pageCount", pageCount()).shown("pageTitle", pageTitle());
    if (!f.loading()) return;
    // A page holds what fits on a screen.
    constexpr int kMostPerSide = 64;
    for (auto [name, value] :
         {std::pair{"skeletonsPerPage", &skeletonsPerPage}, {"columns", &columns}, {"rows", &rows}})
        if (*value < 1 || *value > kMostPerSide) {
            f.problem(name,
                      "must be from 1 to " + std::to_string(kMostPerSide) + ", is " + std::to_string(*value));
            *value = std::clamp(*value, 1, kMostPerSide);
        }
}

std::string Gallery::pageTitle() const {
    return page >= 0 && page < pageCount() ? pages_[static_cast<std::size_t>(page)].title : std::string();
}

void Gallery::collectPages() {
    pages_.clear();
    if (!AssetCatalog::hasCurrent()) return;
    const auto& root = AssetCatalog::current().root();
    auto add = [this](const std::string& name, bool skeletons, const std::vector<std::string>& items,
                      int per) {
        const auto split = paginate(items, per);
        for (std::size_t i = 0; i < split.size(); ++i)
            pages_.push_back({name + " " + std::to_string(i + 1) + "/" + std::to_string(split.size()),
                              skeletons, split[i]});
    };
    add("Characters", true, listSkeletons(root, skeletonsFirst), skeletonsPerPage);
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
    collectPages();
    showPage(page);
}

void Gallery::showPage(int i) {
    if (pages_.empty()) return;
    const int n = pageCount();
    page = ((i % n) + n) % n;
    if (GameObject* old = shown_.get()) {
        old->setActive(false);
        gameObject().world().destroy(old);
    }
    shown_ = {};
    const PageSpec& shown = pages_[static_cast<std::size_t>(page)];
    if (GameObject* area = content.get()) {
        GameObject* built = shown.skeletons ? buildSkeletonPage(*area, shown.items, skeletonsPerPage)
                                            : buildSpritePage(*area, shown.items, columns, rows);
        shown_ = ObjectRef(built);
    }
    if (GameObject* t = title.get()) t->sendMessage("SetText", shown.title);
    if (GameObject* l = pageLabel.get())
        l->sendMessage("SetText", std::to_string(page + 1) + " / " + std::to_string(n));
}

void Gallery::onKeyEvent(const InputEvent& e) {
    if (e.type != InputEventType::KeyDown && e.type != InputEventType::GamepadButtonDown) return;
    const std::string_view k = e.name();
    if (k == "right" || k == "d" || k == "dpright") nextPage();
    if (k == "left" || k == "a" || k == "dpleft") previousPage();
}

} // namespace gb
