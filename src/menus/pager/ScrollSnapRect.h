#pragma once
// Turns a scroll view into a pager: its content holds equal pages side by
// side (or one above another), and after every drag the content glides to a
// whole page: the next or previous one after a short fast swipe, otherwise
// the nearest. It can light one indicator icon per page and drive next and
// previous buttons. Put it before the ScrollView on the same object, so it
// sees each drag before the scroll view moves the content.

#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/ScrollView.h"

#include <vector>

namespace gb {

class Image;
class RectWidget;

class ScrollSnapRect : public Component, public PointerHandler, public ScrollReveal {
    GB_COMPONENT(ScrollSnapRect)
public:
    int startingPage = 0;
    float fastSwipeThresholdTime = 0.3f; // real seconds
    int fastSwipeThresholdDistance = 100;
    float decelerationRate = 10;
    ObjectRef prevButton, nextButton;
    SpriteRef unselectedPage, selectedPage;
    ObjectRef pageSelectionIcons;

    void fields(Fields& f) override;
    void start() override;
    void update() override;

    void NextScreen() { LerpToPage(_currentPage + 1); }
    void PreviousScreen() { LerpToPage(_currentPage - 1); }
    void SetPage(int aPageIndex);
    void LerpToPage(int aPageIndex);
    int GetNearestPage() const;
    void SetPagePositions();
    void InitPageSelection();
    void SetPageSelection(int aPageIndex);

    int currentPage() const { return _currentPage; }
    int pageCount() const { return _pageCount; }
    bool gliding() const { return _lerp; }

    unsigned pointerEvents() const override { return kBeginDrag | kDrag | kEndDrag; }
    void onBeginDrag(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onEndDrag(const PointerEvent& e) override;
    // The keys' focus on a level of another page turns to that page.
    void reveal(const GameObject& child) override;

private:
    Vec2 contentPosition() const;
    void setContentPosition(Vec2 p);
    int clampPage(int p) const;

    ScrollView* _scrollRectComponent = nullptr;
    RectWidget* _scrollRectRect = nullptr;
    RectWidget* _container = nullptr;
    bool _horizontal = true;
    int _pageCount = 0;
    int _currentPage = 0;
    int _fastSwipeThresholdMaxLimit = 0;
    std::vector<Vec2> _pagePositions;
    bool _lerp = false;
    Vec2 _lerpTo{};
    bool _dragging = false;
    double _timeStamp = 0;
    Vec2 _startPosition{};
    bool _showPageSelection = false;
    int _previousPageSelectionIndex = -1;
    std::vector<Image*> _pageSelectionImages;
};

} // namespace gb
