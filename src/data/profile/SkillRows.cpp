// The skill tree: one skill bought per row, then raised level by level.

#include "data/content/SkillTree.h"
#include "data/profile/Profile.h"

namespace gb::profile {

bool rowBought(const PrefStore& store, int h, int row) {
    return row >= 0 && row < content::kSkillRowCount && exists(store, Key::skill, h, row);
}

int skillRowLevel(const PrefStore& store, int h, int row) {
    return readInt(store, Key::levelcharskill, h, row);
}

bool passiveChosen(const PrefStore& store, int h, int skill) {
    const int row = content::rowOfSkill(skill);
    return rowBought(store, h, row) && readInt(store, Key::skill, h, row) == skill;
}

Purchase buySkillLevel(PrefStore& store, int h, int skill, const content::AmountSkill& record) {
    const int row = content::rowOfSkill(skill);
    if (row < 0) return Purchase::NoSuchItem;
    if (rowBought(store, h, row)) {
        // A raise, at this skill's price: only the row's own choice can be raised.
        if (!passiveChosen(store, h, skill)) return Purchase::OtherChoice;
        const int current = skillRowLevel(store, h, row);
        if (current >= kMaxSkillLevel) return Purchase::AtMaximum;
        const long long price = static_cast<long long>(record.coinIncrease) * current;
        if (coin(store) < price) return Purchase::NotEnoughGold;
        PrefStore::Batch batch = store.batch();
        addCoin(store, static_cast<int>(-price));
        writeInt(store, Key::levelcharskill, h, row, current + 1);
        return Purchase::Done;
    }
    if (heroLevel(store, h) < record.levelUnlock) return Purchase::NeedLevel;
    if (coin(store) < record.coinUnlock) return Purchase::NotEnoughGold;
    // The choice and its level are always written together.
    PrefStore::Batch batch = store.batch();
    addCoin(store, -record.coinUnlock);
    writeInt(store, Key::skill, h, row, skill);
    writeInt(store, Key::levelcharskill, h, row, 1);
    return Purchase::Done;
}

} // namespace gb::profile
