// The browser's second module: the newer families' generators, loaded after
// the first screen. It owns no randomness: every draw is asked of the page
// (`env.draw`, answered by the game module's Random), so a question comes
// out as the game module itself would make it, and its draws replay it.
//
// newer_prepare(number) runs generator `number` (which reads nothing of the
// state it is given) and returns the address of the encoded output
// (question_wire.h): its length as four bytes, little-endian, then its
// bytes. 0 for a number it does not have.

#include <cstdint>
#include <cstring>
#include <string>

#include "generators/newer_families.h"
#include "generators/question_wire.h"

extern "C" __attribute__((import_module("env"), import_name("draw"))) int32_t NewerDraw(int32_t lo,
                                                                                        int32_t hi);

namespace aptiquiz {
namespace {

class PageRandom final : public Random {
public:
    int32_t Range(int32_t lo, int32_t hi) override { return NewerDraw(lo, hi); }
};

class NoLog final : public DebugLog {
public:
    bool Listening() const override { return false; }
    void Write(const std::string&) override {}
};

std::string output;

}  // namespace
}  // namespace aptiquiz

extern "C" __attribute__((export_name("newer_prepare"))) const char* NewerPrepare(int32_t number) {
    using namespace aptiquiz;
    const GeneratorFn generator = NewerGenerator(number);
    if (generator == nullptr) return nullptr;
    QuestionState q;
    PageRandom random;
    NoLog log;
    generator(q, random, log);
    const std::string encoded = EncodeGeneratorOutput(q);
    const uint32_t length = static_cast<uint32_t>(encoded.size());
    output.assign(sizeof length, '\0');
    std::memcpy(output.data(), &length, sizeof length);
    output += encoded;
    return output.data();
}
