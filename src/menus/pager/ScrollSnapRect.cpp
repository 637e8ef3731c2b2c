/*
 * Moves a scroll view's content so that it comes to rest on whole pages. SetPagePositions lays the
 * pages out and stores, for each, the content position that shows it; the jumps, glides and
 * nearest-page search all work from that list. SetPage jumps at once, while LerpToPage only sets a
 * target that update approaches frame by frame. Drags cancel the glide, and their end picks a new
 * target. The indicator icons follow the nearest page while the content moves.
 */
#include "menus/pager/ScrollSnapRect.h"

#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectWidget.h"

#include <algorithm>
#include <limits>
#include <string>

namespace gb {

void ScrollSnapRect::fields(Fields& f) {
    f("startingPage", startingPage)("fastSwipeThresholdTime", fastSwipeThresholdTime)(
        "fastSwipeThresholdDistance", fastSwipeThresholdDistance)("decelerationRate", decelerationRate);
    f("prevButton", prevButton)("nextButton", nextButton)("unselectedPage", unselectedPage)(
        "selectedPage", selectedPage)("pageSelectionIcons", pageSelectionIcons);
    f.shown("_currentPage", _currentPage).shown("_pageCount", _pageCount).shown("_lerp", _lerp);
}

Vec2 ScrollSnapRect::contentPosition() const {
    return _container ? _container->anchoredPosition() : Vec2{};
}

void ScrollSnapRect::setContentPosition(Vec2 p) {
    if (_container) _container->setAnchoredPosition(p);
}

int ScrollSnapRect::clampPage(int p) const {
    // The inner max keeps the upper bound from falling below 0 when there are no pages, as
    // std::clamp needs a lower bound not above the upper one.
    return std::clamp(p, 0, std::max(0, _pageCount - 1));
}

void ScrollSnapRect::start() {
    _scrollRectComponent = gameObject().getComponent<ScrollView>();
    _scrollRectRect = gameObject().getComponent<RectWidget>();
    _container = _scrollRectComponent ? _scrollRectComponent->contentWidget() : nullptr;
    _pageCount = _container ? static_cast<int>(_container->gameObject().childCount()) : 0;
    // The direction is clear only if exactly one axis is on; both or neither falls back to
    // horizontal.
    if (_scrollRectComponent && _scrollRectComponent->horizontal != _scrollRectComponent->vertical) {
        _horizontal = _scrollRectComponent->horizontal;
    } else {
        logLine("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
        _horizontal = true;
    }
    _lerp = false;
    // The order matters: SetPage needs the stored positions, and SetPageSelection does nothing
    // until InitPageSelection has collected the icons.
    SetPagePositions();
    SetPage(startingPage);
    InitPageSelection();
    SetPageSelection(startingPage);
    // The callbacks read _currentPage at the moment of the press, and LerpToPage clamps the
    // result, so a press at either end stays on the last page there.
    if (GameObject* n = nextButton.get())
        if (auto* b = n->getComponent<Button>()) b->onClick([this] { LerpToPage(_currentPage + 1); });
    if (GameObject* p = prevButton.get())
        if (auto* b = p->getComponent<Button>()) b->onClick([this] { LerpToPage(_currentPage - 1); });
}

// Three pages in a view 800 wide give a content width of 2400, with pages at -800, 0 and 800 from
// its centre and stored content positions of 800, 0 and -800. Vertical pages run downwards, so
// their places start at 800 and decrease.
void ScrollSnapRect::SetPagePositions() {
    if (!_container || !_scrollRectRect) return;
    const Vec2 view = _scrollRectRect->rectSize();
    const int s = static_cast<int>(_horizontal ? view.x : view.y);
    const Vec2 contentSize = _horizontal ? Vec2{static_cast<float>(_pageCount * s), 0}
                                         : Vec2{0, static_cast<float>(_pageCount * s)};
    // Serves twice: as the longest travel that counts as a swipe, and as the view size that update
    // compares with to notice a resize.
    _fastSwipeThresholdMaxLimit = s;
    _container->setSize(contentSize);
    // Whole interface units: halves drop their remainder.
    const int halfW = static_cast<int>(contentSize.x) / 2, halfH = static_cast<int>(contentSize.y) / 2;
    const int halfS = s / 2;
    // Only a provisional place; both callers follow with SetPage, which puts the content on a real
    // page.
    _container->setAnchoredPosition({static_cast<float>(halfW), static_cast<float>(halfH)});
    _pagePositions.clear();
    for (int i = 0; i < _pageCount; ++i) {
        GameObject* page = _container->gameObject().child(static_cast<std::size_t>(i));
        const int along = _horizontal ? halfS - halfW + i * s : halfH - halfS - i * s;
        const Vec2 at = _horizontal ? Vec2{static_cast<float>(along), 0} : Vec2{0, static_cast<float>(along)};
        if (auto* w = page ? page->getComponent<RectWidget>() : nullptr) {
            // Each page is as wide (or tall) as the view, whatever the screen's aspect.
            Vec2 size = w->size();
            (_horizontal ? size.x : size.y) = static_cast<float>(s);
            w->setSize(size);
            w->setAnchoredPosition(at);
        }
        // Showing a page means shifting the content by the opposite of the page's place. The entry
        // is added even for a page without a RectWidget, so list indexes keep matching page
        // indexes.
        _pagePositions.push_back({-at.x, -at.y});
    }
}

void ScrollSnapRect::SetPage(int aPageIndex) {
    if (_pagePositions.empty()) return;
    aPageIndex = clampPage(aPageIndex);
    setContentPosition(_pagePositions[static_cast<std::size_t>(aPageIndex)]);
    _currentPage = aPageIndex;
}

void ScrollSnapRect::LerpToPage(int aPageIndex) {
    if (_pagePositions.empty()) return;
    aPageIndex = clampPage(aPageIndex);
    _lerpTo = _pagePositions[static_cast<std::size_t>(aPageIndex)];
    _lerp = true;
    // Changed when the glide begins, not when it ends, so two quick presses on the next button
    // advance two pages.
    _currentPage = aPageIndex;
    // The glide alone moves the content: the scroll view's coasting would fight it.
    if (_scrollRectComponent) _scrollRectComponent->stopMovement();
}

int ScrollSnapRect::GetNearestPage() const {
    if (_pagePositions.empty()) return _currentPage;
    const Vec2 at = contentPosition();
    int best = _currentPage;
    float bestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < static_cast<int>(_pagePositions.size()); ++i) {
        const Vec2 d = _pagePositions[static_cast<std::size_t>(i)] - at;
        // Squared distances order the same way as real ones, so no square root is needed.
        const float sq = d.x * d.x + d.y * d.y;
        if (sq < bestDistance) { // a tie keeps the lower index
            bestDistance = sq;
            best = i;
        }
    }
    return best;
}

void ScrollSnapRect::update() {
    // A window of another shape: pages as wide as the view again, the same page shown.
    if (_scrollRectRect && !_dragging) {
        const Vec2 view = _scrollRectRect->rectSize();
        // Compared as a whole number because SetPagePositions stores the size with its fraction
        // dropped. During a drag the check is put off, so the content does not jump under the
        // finger.
        if (static_cast<int>(_horizontal ? view.x : view.y) != _fastSwipeThresholdMaxLimit) {
            SetPagePositions();
            SetPage(_currentPage);
            // A running glide aims at a position worked out for the old page size, so it is
            // dropped.
            _lerp = false;
        }
    }
    if (!_lerp) return;
    // The share of the remaining distance covered this frame: a rate of 10 at 0.02 s gives 0.2.
    // The cap at 1 keeps a long frame from overshooting the target.
    const float t = std::min(decelerationRate * world().time().deltaTime, 1.f);
    const Vec2 at = contentPosition();
    const Vec2 next = at + (_lerpTo - at) * t;
    setContentPosition(next);
    const Vec2 left = _lerpTo - next;
    // Closer than half a unit (0.5 squared is 0.25) the content is set exactly on the target;
    // shrinking steps alone would only creep towards it.
    if (left.x * left.x + left.y * left.y < 0.25f) {
        setContentPosition(_lerpTo);
        _lerp = false;
        if (_scrollRectComponent) _scrollRectComponent->setVelocity({});
    }
    if (_showPageSelection) SetPageSelection(GetNearestPage());
}

void ScrollSnapRect::onBeginDrag(const PointerEvent&) {
    _lerp = false;
    // Left false so that the first onDrag records the start time and position; until then there is
    // no swipe to measure.
    _dragging = false;
}

void ScrollSnapRect::onDrag(const PointerEvent&) {
    if (!_dragging) {
        _dragging = true;
        _timeStamp = world().time().unscaledTime;
        _startPosition = contentPosition();
    } else if (_showPageSelection) {
        SetPageSelection(GetNearestPage());
    }
}

void ScrollSnapRect::onEndDrag(const PointerEvent&) {
    const Vec2 at = contentPosition();
    // Positive: a push towards the next page.
    const float d = _horizontal ? _startPosition.x - at.x : at.y - _startPosition.y;
    const float travel = std::fabs(d);
    // With the default thresholds and a view of 800, a push of 150 within 0.2 s from page 1 goes
    // to page 2, although page 1 is still the nearest. Unscaled time keeps the measure independent
    // of the game's time scale.
    if (_dragging && world().time().unscaledTime - _timeStamp < fastSwipeThresholdTime &&
        travel > static_cast<float>(fastSwipeThresholdDistance) &&
        travel < static_cast<float>(_fastSwipeThresholdMaxLimit)) {
        LerpToPage(_currentPage + (d > 0 ? 1 : -1));
    } else {
        LerpToPage(GetNearestPage());
    }
    _dragging = false;
}

void ScrollSnapRect::reveal(const GameObject& child) {
    if (!_container) return;
    // Climbs from the focused object to its ancestor directly under the content, which is the
    // page. An object outside the content changes nothing, and neither does one on the current
    // page.
    for (const GameObject* o = &child; o; o = o->parent()) {
        if (o->parent() == &_container->gameObject()) {
            const auto& pages = _container->gameObject().children();
            for (std::size_t i = 0; i < pages.size(); ++i) {
                if (pages[i].get() == o && static_cast<int>(i) != _currentPage)
                    LerpToPage(static_cast<int>(i));
            }
            return;
        }
    }
}

void ScrollSnapRect::InitPageSelection() {
    _showPageSelection = false;
    _pageSelectionImages.clear();
    if (!unselectedPage || !selectedPage) return;
    GameObject* icons = pageSelectionIcons.get();
    // Icons and pages are matched by index, so unequal counts switch the indicator off altogether.
    if (!icons || static_cast<int>(icons->childCount()) != _pageCount) {
        logLine("Different count of pages and selection icons - will not show page selection");
        return;
    }
    _showPageSelection = true;
    _previousPageSelectionIndex = -1;
    for (std::size_t i = 0; i < icons->childCount(); ++i) {
        Image* img = icons->child(i)->getComponent<Image>();
        if (!img)
            logLine("Page selection icon at position " + std::to_string(i) + " is missing Image component");
        // A missing image is stored as null to keep the later icons at their page's index;
        // SetPageSelection skips it.
        _pageSelectionImages.push_back(img);
    }
}

void ScrollSnapRect::SetPageSelection(int aPageIndex) {
    // Called on each frame of a glide and during drags, so an unchanged page returns early without
    // setting sprites again.
    if (!_showPageSelection || _previousPageSelectionIndex == aPageIndex) return;
    if (aPageIndex < 0 || aPageIndex >= static_cast<int>(_pageSelectionImages.size())) return;
    // The index is -1 until the first selection, when there is no earlier icon to put out.
    if (_previousPageSelectionIndex >= 0) {
        if (Image* old = _pageSelectionImages[static_cast<std::size_t>(_previousPageSelectionIndex)]) {
            old->setSprite(unselectedPage);
            old->setNativeSize();
        }
    }
    if (Image* now = _pageSelectionImages[static_cast<std::size_t>(aPageIndex)]) {
        now->setSprite(selectedPage);
        now->setNativeSize();
    }
    _previousPageSelectionIndex = aPageIndex;
}

} // namespace gb
