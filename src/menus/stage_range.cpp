#include "menus/stage_range.h"

#include "generators/catalogue.h"
#include "store/stored_keys.h"

namespace aptiquiz {

GeneratorRange ReadGeneratorRange(const SettingsStore& store) {
    const GeneratorRange range{keys::kMin.Read(store), keys::kMax.Read(store)};
    // Within the categories this build can ask now: the browser's newer
    // families arrive after its first screen.
    const int32_t end = Categories().back().max;
    const bool valid = range.min >= kFirstGenerator && range.min < range.max && range.max <= end;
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
