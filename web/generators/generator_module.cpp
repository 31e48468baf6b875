// The browser's generator module: every question generator, loaded after the
// first screen (the game module has none of them, see catalogue.cpp). It
// owns no randomness: every draw is asked of the page (`env.draw`, answered
// by the game module's Random), so a question comes out as the game module
// itself would make it, and its draws replay it.
//
// The page writes the encoded state the preparation made (question_wire.h)
// into the room generator_input(size) lends, then generator_prepare(number,
// listening) runs generator `number` on it and returns the address of the
// encoded result, with the lines the generator logged where `listening`:
// its length as four bytes, little-endian, then its bytes. 0 for a number
// it does not have or a state it cannot read.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "generators/catalogue.h"
#include "generators/question_wire.h"

extern "C" __attribute__((import_module("env"), import_name("draw"))) int32_t PageDraw(int32_t lo,
                                                                                       int32_t hi);

namespace aptiquiz {
namespace {

class PageRandom final : public Random {
public:
    int32_t Range(int32_t lo, int32_t hi) override { return PageDraw(lo, hi); }
};

class KeptLines final : public DebugLog {
public:
    explicit KeptLines(bool listening) : listening_(listening) {}
    bool Listening() const override { return listening_; }
    void Write(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;

private:
    bool listening_;
};

std::string input;
std::string output;

}  // namespace
}  // namespace aptiquiz

extern "C" __attribute__((export_name("generator_input"))) char* GeneratorInput(uint32_t size) {
    aptiquiz::input.assign(size, '\0');
    return aptiquiz::input.data();
}

extern "C" __attribute__((export_name("generator_prepare"))) const char* GeneratorPrepare(
    int32_t number, int32_t listening) {
    using namespace aptiquiz;
    const CatalogueEntry* entry = FindGenerator(number);
    if (entry == nullptr || entry->generate == nullptr) return nullptr;
    std::optional<GeneratorRun> run = DecodeGeneratorRun(input);
    if (!run) return nullptr;
    PageRandom random;
    KeptLines log(listening != 0);
    entry->generate(run->state, random, log);
    const std::string encoded = EncodeGeneratorRun(run->state, log.lines);
    const uint32_t length = static_cast<uint32_t>(encoded.size());
    output.assign(sizeof length, '\0');
    std::memcpy(output.data(), &length, sizeof length);
    output += encoded;
    return output.data();
}
