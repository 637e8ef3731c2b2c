#pragma once
// The art gallery (--scene gallery): page by page, every character skeleton
// cycling through its animations with its name and the animation's under
// it, then pages of sprites (effects, icons, loot, interface skin...), each
// with its name. Names come from the name table (GalleryNames) in the
// player's language. The menus' left and right (KeyBindings.h: arrows, A/D,
// the d-pad, the stick) turn the pages, as do the messages "NextPage" and
// "PreviousPage" (the arrow buttons' actions); the last page turns over to
// the first. The menus' back (Esc, the pad's B) clicks the `back` button,
// whose action leads back to the title screen.
//
// What exists is read from the asset tree when the gallery starts, so new
// art appears without editing the scene. Only the page on show exists as
// objects; turning builds the next one under `content`, and so does a
// change of the window's shape, so every card fits its cell.

#include "heroes/controls/HeldActions.h"
#include "menus/gallery/GalleryNames.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/Pointer.h"

#include <memory>
#include <string>
#include <vector>

namespace gb {

class Gallery : public Component, public KeyListener {
    GB_COMPONENT(Gallery)
public:
    struct SpriteGroup {
        std::string title;
        std::vector<std::string> folders; // under art/, e.g. "icons/skills"
        static void visit(Fields& f, SpriteGroup& g);
    };

    ObjectRef content;   // the page area (a widget); cells are laid out across it
    ObjectRef title;     // hears "SetText" with the page's title
    ObjectRef pageLabel; // hears "SetText" with "3 / 25"
    ObjectRef back;      // the button Esc clicks
    std::string nameTable = "content/gallery_names.json";
    std::vector<std::string> skeletonsFirst; // shown first, in this order; the rest follow by name
    int skeletonsPerPage = 4;                // at most; fewer when the cells would be narrower than:
    float minSkeletonCell = 270;             // canvas pixels
    int columns = 5, rows = 3;               // sprite pages
    std::vector<SpriteGroup> groups;
    int page = 0; // the page on show (the first one shown, from the scene)

    Gallery();
    void fields(Fields& f) override;
    void start() override;
    void update() override;
    void onKeyEvent(const InputEvent& e) override;

    void nextPage() { showPage(page + 1); }
    void previousPage() { showPage(page - 1); }
    // Shows page i (wrapping around at both ends).
    void showPage(int i);
    int pageCount() const { return static_cast<int>(pages_.size()); }
    std::string pageTitle() const;

private:
    struct PageSpec {
        std::string title; // "Characters 2/5"
        bool skeletons = false;
        std::vector<std::string> items;
    };
    void collectPages();
    // Skeletons that fit on one page of the page area as it is now.
    int skeletonsFitting() const;

    std::vector<PageSpec> pages_;
    ObjectRef shown_;
    std::shared_ptr<const GalleryNames> names_ = std::make_shared<GalleryNames>();
    Vec2 builtFor_{}; // the page area's size when the page on show was built
    int perPage_ = 0; // skeletons per page now
    HeldActions held_{kMenuActions, kMenuStickTravel};
};

} // namespace gb
