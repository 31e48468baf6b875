#include "platform/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

// Float text is produced and parsed here with exact integer arithmetic
// instead of printf and strtof: the same digits (C's "%.7G", correctly
// rounded parsing), without the formatting and long-double code those
// functions bring into the WebAssembly build.

namespace aptiquiz {

namespace {

// A non-negative integer big enough for any float times a power of ten that
// a float text can need (a few hundred bits), as little-endian 32-bit limbs.
class BigNatural {
public:
    explicit BigNatural(uint64_t value) {
        limbs_[0] = static_cast<uint32_t>(value);
        limbs_[1] = static_cast<uint32_t>(value >> 32);
        // size_ counts limbs up to the highest non-zero one, so zero has size_ 0. IsZero and
        // Compare depend on this, and every change to the limbs has to keep it.
        size_ = limbs_[1] != 0 ? 2 : limbs_[0] != 0 ? 1 : 0;
    }

    // factor must not be zero, which would leave zero limbs counted in size_. A zero number stays
    // zero, as the loop has no limbs to visit.
    void MultiplyBy(uint32_t factor) {
        uint64_t carry = 0;
        for (int i = 0; i < size_; ++i) {
            const uint64_t product = static_cast<uint64_t>(limbs_[i]) * factor + carry;
            limbs_[i] = static_cast<uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) limbs_[size_++] = static_cast<uint32_t>(carry);
    }

    void MultiplyByPowerOfFive(int exponent) {
        // 5^13 is the largest power of five that fits 32 bits. An exponent of 30 takes two such
        // steps, then one multiplication by 5^4 = 625.
        constexpr uint32_t kFiveToThe13 = 1220703125;
        for (; exponent >= 13; exponent -= 13) MultiplyBy(kFiveToThe13);
        uint32_t rest = 1;
        for (; exponent > 0; --exponent) rest *= 5;
        MultiplyBy(rest);
    }

    void ShiftLeft(int bits) {
        if (size_ == 0 || bits == 0) return;
        const int whole = bits / 32;
        const int part = bits % 32;
        // Shifting a 32-bit limb by 32 is undefined, so a shift by whole limbs skips this pass.
        // For 40 bits, part is 8 and whole is 1.
        if (part != 0) {
            uint32_t carry = 0;
            for (int i = 0; i < size_; ++i) {
                const uint32_t limb = limbs_[i];
                limbs_[i] = (limb << part) | carry;
                carry = limb >> (32 - part);
            }
            if (carry != 0) limbs_[size_++] = carry;
        }
        if (whole != 0) {
            // Runs from the top down so that no limb is overwritten before it has moved.
            for (int i = size_ - 1; i >= 0; --i) limbs_[i + whole] = limbs_[i];
            for (int i = 0; i < whole; ++i) limbs_[i] = 0;
            size_ += whole;
        }
    }

    // Divides in place; returns the remainder.
    uint32_t DivideBy(uint32_t divisor) {
        uint64_t remainder = 0;
        for (int i = size_ - 1; i >= 0; --i) {
            // remainder is below divisor here, so the quotient fits 32 bits.
            const uint64_t current = (remainder << 32) | limbs_[i];
            limbs_[i] = static_cast<uint32_t>(current / divisor);
            remainder = current % divisor;
        }
        while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
        return static_cast<uint32_t>(remainder);
    }

    void Add(uint32_t value) {
        uint64_t carry = value;
        for (int i = 0; i < size_ && carry != 0; ++i) {
            const uint64_t sum = static_cast<uint64_t>(limbs_[i]) + carry;
            limbs_[i] = static_cast<uint32_t>(sum);
            carry = sum >> 32;
        }
        // Also covers adding to zero: the loop is skipped and a non-zero value becomes the first
        // limb, while adding 0 leaves the number empty.
        if (carry != 0) limbs_[size_++] = static_cast<uint32_t>(carry);
    }

    bool IsZero() const { return size_ == 0; }

    friend int Compare(const BigNatural& a, const BigNatural& b) {
        // The top limb is never zero, so more limbs means a larger number.
        if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
        for (int i = a.size_ - 1; i >= 0; --i) {
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        }
        return 0;
    }

private:
    // 1280 bits. The 64-character limit in ParseFloat and the early exits in NearestFloat bound
    // what has to fit; loosening either means working out this size again.
    std::array<uint32_t, 40> limbs_{};
    int size_ = 0;
};

// One above the bits of the largest finite float. Non-negative floats sort like their bit
// patterns, so stepping bits by one in NearestFloat gives the neighbouring float, and infinity
// after the largest.
constexpr uint32_t kInfinityBits = 0x7F800000;

uint32_t FloatBits(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float BitsFloat(uint32_t bits) {
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A finite non-negative float's bits as mantissa * 2^exponent.
struct BinaryParts {
    uint32_t mantissa;
    int exponent;
};

BinaryParts SplitFloat(uint32_t magnitudeBits) {
    const uint32_t field = magnitudeBits >> 23;
    const uint32_t fraction = magnitudeBits & 0x7FFFFF;
    // Subnormal floats have no implicit leading bit and share the scale of field 1, which is 1 -
    // 150 = -149.
    if (field == 0) return {fraction, -149};
    return {fraction | 0x800000, static_cast<int>(field) - 150};
}

// The exact decimal digits of a positive finite float, and the power of
// ten of its first digit.
struct DecimalDigits {
    std::string digits;
    int firstExponent;
};

DecimalDigits ExactDigits(uint32_t magnitudeBits) {
    const BinaryParts parts = SplitFloat(magnitudeBits);
    BigNatural whole(parts.mantissa);
    int tenExponent = 0;  // value = whole * 10^tenExponent
    if (parts.exponent >= 0) {
        whole.ShiftLeft(parts.exponent);
    } else {
        whole.MultiplyByPowerOfFive(-parts.exponent);  // m / 2^k = m * 5^k / 10^k
        tenExponent = parts.exponent;
    }
    std::string reversed;
    while (!whole.IsZero()) {
        uint32_t chunk = whole.DivideBy(1'000'000'000);
        // Nine digits per chunk, lowest first, with zeros kept because they hold places between
        // chunks. Only the top chunk's padding is dropped below.
        for (int i = 0; i < 9; ++i, chunk /= 10) reversed += static_cast<char>('0' + chunk % 10);
    }
    while (!reversed.empty() && reversed.back() == '0') reversed.pop_back();
    std::string digits(reversed.rbegin(), reversed.rend());
    const int count = static_cast<int>(digits.size());
    // For 0.5 the mantissa is 2^23 and the exponent -24, so whole is 5 followed by 23 zeros: 24
    // digits, and 24 - 24 - 1 = -1 is the power of the first digit.
    return {std::move(digits), count + tenExponent - 1};
}

// Rounds to `significant` digits, ties to even, as printf does; may carry
// into a new leading digit.
void RoundDigits(DecimalDigits& number, size_t significant) {
    std::string& digits = number.digits;
    if (digits.size() <= significant) {
        digits.append(significant - digits.size(), '0');
        return;
    }
    const char next = digits[significant];
    // An exact tie is a 5 followed by nothing but zeros; the full digit expansion is needed to
    // tell it from a value just above.
    const bool beyondHalf = digits.find_first_not_of('0', significant + 1) != std::string::npos;
    const bool odd = (digits[significant - 1] - '0') % 2 == 1;
    digits.resize(significant);
    if (next < '5' || (next == '5' && !beyondHalf && !odd)) return;
    for (size_t i = significant; i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    // Reached only when all kept digits were 9: 9999999 becomes 0000000, then 1000000 with the
    // exponent one higher, so the digit count stays the same.
    digits.insert(digits.begin(), '1');
    digits.pop_back();
    ++number.firstExponent;
}

void TrimFraction(std::string& text) {
    // Without a point, trailing zeros belong to the whole number and must stay.
    if (text.find('.') == std::string::npos) return;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
}

std::string GeneralFormat(const DecimalDigits& number, int precision) {
    const std::string& digits = number.digits;
    const int exponent = number.firstExponent;
    std::string text;
    // Tested on the exponent after rounding, since a carry can push a value over the limit. With
    // precision 7, 1234567 stays plain and 12345678 becomes 1.234568E+07.
    if (exponent >= -4 && exponent < precision) {
        if (exponent < 0) {
            // An exponent of -3 puts two zeros after the point, as in 0.00123.
            text = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
        } else {
            const auto point = static_cast<size_t>(exponent + 1);
            text = digits.substr(0, point) + "." + digits.substr(point);
        }
        TrimFraction(text);
        return text;
    }
    text = digits.substr(0, 1) + "." + digits.substr(1);
    TrimFraction(text);
    text += exponent < 0 ? "E-" : "E+";
    const int size = exponent < 0 ? -exponent : exponent;
    if (size < 10) text += '0';
    return text + std::to_string(size);
}

// The parts of a decimal text: value = digits * 10^exponent.
struct DecimalText {
    bool negative = false;
    std::string digits;  // without leading zeros; empty for zero
    int exponent = 0;
};

std::optional<DecimalText> ReadDecimal(std::string_view text) {
    DecimalText read;
    size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) read.negative = text[at++] == '-';
    bool anyDigit = false;
    bool afterPoint = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else if (c >= '0' && c <= '9') {
            anyDigit = true;
            // Leading zeros are not stored, but those after the point still lower the exponent:
            // 0.050 gives digits 50 and exponent -3, which the trimming at the end turns into 5
            // and -2.
            if (c != '0' || !read.digits.empty()) read.digits += c;
            if (afterPoint) --read.exponent;
        } else {
            break;
        }
    }
    // Lets 5. and .5 through, but not a lone point or sign.
    if (!anyDigit) return std::nullopt;
    if (at < text.size()) {
        if (text[at] != 'e' && text[at] != 'E') return std::nullopt;
        ++at;
        bool negativeExponent = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            negativeExponent = text[at++] == '-';
        if (at == text.size()) return std::nullopt;
        int given = 0;
        for (; at < text.size(); ++at) {
            if (text[at] < '0' || text[at] > '9') return std::nullopt;
            // The cap keeps a long exponent from overflowing int, and is still far beyond what 64
            // characters of digits could bring back into float range.
            given = std::min(given * 10 + (text[at] - '0'), 100'000);
        }
        read.exponent += negativeExponent ? -given : given;
    }
    while (!read.digits.empty() && read.digits.back() == '0') {
        read.digits.pop_back();
        ++read.exponent;
    }
    return read;
}

// Compares digits * 10^exponent with the point halfway between the float
// with these magnitude bits and the next one up.
int CompareWithMidpoint(const BigNatural& digits, int exponent, uint32_t magnitudeBits) {
    const BinaryParts parts = SplitFloat(magnitudeBits);
    BigNatural decimal = digits;
    BigNatural midpoint(2 * static_cast<uint64_t>(parts.mantissa) + 1);  // * 2^(exponent - 1)
    if (exponent >= 0) {
        decimal.MultiplyByPowerOfFive(exponent);
    } else {
        midpoint.MultiplyByPowerOfFive(-exponent);
    }
    // Both sides now hold only their odd factors and whole powers of two, so the remaining
    // difference in twos is shifted into one side and no fraction arises. For 1 against the float
    // 1.0, that compares 2^24 with 2^24 + 1.
    const int twos = exponent - (parts.exponent - 1);
    if (twos >= 0) {
        decimal.ShiftLeft(twos);
    } else {
        midpoint.ShiftLeft(-twos);
    }
    return Compare(decimal, midpoint);
}

// A float within a few units of the value, from its leading digits.
uint32_t NearbyFloatBits(const DecimalText& number) {
    double approximate = 0;
    int used = 0;
    // Eighteen digits are more than a double holds; the rest only raise the scale. Rounding errors
    // here are harmless because NearestFloat corrects the guess.
    for (; used < static_cast<int>(number.digits.size()) && used < 18; ++used) {
        approximate = approximate * 10 + (number.digits[static_cast<size_t>(used)] - '0');
    }
    for (int scale = number.exponent + static_cast<int>(number.digits.size()) - used; scale != 0;) {
        if (scale > 0) {
            approximate *= 10;
            --scale;
        } else {
            approximate /= 10;
            ++scale;
        }
    }
    if (approximate >= 3.4028235e38) return kInfinityBits;
    return FloatBits(static_cast<float>(approximate));
}

// The float nearest to the text's value, ties to even, as strtof rounds.
float NearestFloat(const DecimalText& number) {
    const int count = static_cast<int>(number.digits.size());
    uint32_t bits = 0;
    // The value is below 10^(count + exponent), and 10^-46 is less than half the smallest float,
    // about 7e-46. At the other end, 10^39 exceeds the largest float. Both exits also keep the
    // scaling loops and big numbers short.
    if (count == 0 || count + number.exponent <= -46) {
        bits = 0;  // below half the smallest float
    } else if (count - 1 + number.exponent >= 39) {
        bits = kInfinityBits;
    } else {
        BigNatural digits(0);
        for (const char c : number.digits) {
            digits.MultiplyBy(10);
            digits.Add(static_cast<uint32_t>(c - '0'));
        }
        bits = NearbyFloatBits(number);
        for (;;) {
            if (bits < kInfinityBits) {
                const int above = CompareWithMidpoint(digits, number.exponent, bits);
                // On an exact tie the odd pattern gives way to its even neighbour, here and below,
                // so the two tests cannot send bits back and forth.
                if (above > 0 || (above == 0 && (bits & 1) != 0)) {
                    ++bits;
                    continue;
                }
            }
            if (bits > 0) {
                const int below = CompareWithMidpoint(digits, number.exponent, bits - 1);
                if (below < 0 || (below == 0 && (bits & 1) != 0)) {
                    --bits;
                    continue;
                }
            }
            break;
        }
    }
    // The sign is applied last, so the search sees magnitudes only and -0 keeps its sign.
    return BitsFloat(number.negative ? bits | 0x80000000 : bits);
}

constexpr double kTwoToThe63 = 9223372036854775808.0;

// The exact decimal digits of a finite non-negative double's whole part.
std::string WholeDigits(double whole) {
    if (whole < kTwoToThe63) return std::to_string(static_cast<uint64_t>(whole));
    int exponent = 0;
    const double fraction = std::frexp(whole, &exponent);  // whole = fraction * 2^exponent
    // At 2^63 and above a double is a 53-bit integer shifted left.
    BigNatural number(static_cast<uint64_t>(std::ldexp(fraction, 53)));
    number.ShiftLeft(exponent - 53);
    std::string reversed;
    while (!number.IsZero()) {
        uint32_t chunk = number.DivideBy(1'000'000'000);
        for (int i = 0; i < 9; ++i, chunk /= 10) reversed += static_cast<char>('0' + chunk % 10);
    }
    while (reversed.size() > 1 && reversed.back() == '0') reversed.pop_back();
    return std::string(reversed.rbegin(), reversed.rend());
}

// FixedText's digits, without the point, for a magnitude whose scaled value
// does not fit 64 bits: the whole part exactly, then the fraction rounded to
// `decimals` digits (a carry into the whole part only when it is below 2^53,
// where a double has a fraction at all).
std::string LargeFixedDigits(double magnitude, int decimals, double scale) {
    double whole = std::floor(magnitude);
    const auto fraction = static_cast<uint64_t>(std::llround((magnitude - whole) * scale));
    uint64_t fractionDigits = fraction;
    if (static_cast<double>(fraction) >= scale) {
        whole += 1;
        fractionDigits = 0;
    }
    std::string digits = WholeDigits(whole);
    if (decimals > 0) {
        const std::string tail = std::to_string(fractionDigits);
        digits += std::string(static_cast<size_t>(decimals) - tail.size(), '0') + tail;
    }
    return digits;
}

}  // namespace

std::string IntText(int32_t value) {
    return std::to_string(value);
}

std::string FloatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const uint32_t bits = FloatBits(value);
    const std::string sign = (bits >> 31) != 0 ? "-" : "";
    const uint32_t magnitude = bits & 0x7FFFFFFF;
    // Zero has to leave here: ExactDigits would return no digits for it.
    if (magnitude == 0) return sign + "0";
    DecimalDigits number = ExactDigits(magnitude);
    RoundDigits(number, 7);
    return sign + GeneralFormat(number, 7);
}

std::optional<float> ParseFloat(std::string_view text) {
    if (text.empty() || text.size() > 64) return std::nullopt;
    const std::optional<DecimalText> number = ReadDecimal(text);
    if (!number) return std::nullopt;
    return NearestFloat(*number);
}

std::string FixedText(double value, int decimals) {
    if (!std::isfinite(value)) return "0";
    double scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const double magnitude = std::fabs(value);
    std::string digits;
    bool zero = false;
    if (magnitude * scale < kTwoToThe63) {
        const long long scaled = std::llround(magnitude * scale);
        digits = PaddedInt(scaled, decimals + 1);
        zero = scaled == 0;
    } else {
        digits = LargeFixedDigits(magnitude, decimals, scale);
    }
    if (decimals > 0) digits.insert(digits.size() - static_cast<size_t>(decimals), ".");
    return (value < 0 && !zero ? "-" : "") + digits;
}

// An optional sign, then digits and nothing else: "+-5", "-", "5-" and " 5"
// are no integers.
template <typename T>
static std::optional<T> ParseWhole(std::string_view text) {
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);  // from_chars takes a minus only
    const size_t firstDigit = !plus && !text.empty() && text.front() == '-' ? 1 : 0;
    if (firstDigit >= text.size() || text[firstDigit] < '0' || text[firstDigit] > '9') {
        return std::nullopt;
    }
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Through the 64-bit parse, so the program holds one integer parser: the
// same texts pass, as every 32-bit value is a 64-bit one.
std::optional<int32_t> ParseInt(std::string_view text) {
    const std::optional<int64_t> wide = ParseWhole<int64_t>(text);
    if (!wide || *wide < INT32_MIN || *wide > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(*wide);
}
std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseWhole<int64_t>(text);
}

std::string PaddedInt(int64_t value, int width) {
    // The magnitude as unsigned: negating INT64_MIN would overflow.
    const uint64_t magnitude =
        value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    if (static_cast<int>(digits.size()) < width) {
        digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    }
    return value < 0 ? "-" + digits : digits;
}

}  // namespace aptiquiz
