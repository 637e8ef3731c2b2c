#pragma once
// What the battle controller sets on the spawned hero, whichever class it is.

namespace gb {

class HeroStats {
public:
    virtual ~HeroStats() = default;
    virtual int& heroHp() = 0;
    virtual int& heroDef() = 0;
};

} // namespace gb
