#pragma once
// A dialog or screen the others reach through its static `ins` while it
// lives: registered at creation, cleared when it goes.

#include "platform/core/Component.h"

namespace gb {

template <class T> class RegisteredScreen : public Component {
public:
    static inline T* ins = nullptr;

    void awake() override { ins = static_cast<T*>(this); }
    void onDestroy() override {
        if (ins == this) ins = nullptr;
    }
};

} // namespace gb
