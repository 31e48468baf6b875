#include "menus/stage_range.h"

#include "generators/catalogue.h"
#include "store/stored_keys.h"

namespace aptiquiz {

GeneratorRange ReadGeneratorRange(const SettingsStore& store) {
    const GeneratorRange range{keys::kMin.Read(store), keys::kMax.Read(store)};
    const bool valid =
        range.min >= kFirstGenerator && range.min < range.max && range.max <= kLastGenerator + 1;
    return valid ? range : GeneratorRange{};
}

void WriteGeneratorRange(SettingsStore& store, GeneratorRange range) {
    keys::kMin.Write(store, range.min);
    keys::kMax.Write(store, range.max);
}

void StoreRangeForNextStage(SettingsStore& store) {
    const GeneratorRange stored = ReadGeneratorRange(store);
    const bool keep = keys::kPoints.Read(store) != 0 && stored.min != 0;
    WriteGeneratorRange(store, keep ? stored : kPatternRange);
}

}  // namespace aptiquiz
