// Board codes: every seed of either kind reads back from its code, and every bad form of a typed
// code is refused with the error the entry screen words.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/random48.h"
#include "game/data/board_code.h"

namespace {

using boardcode::BoardCode;
using boardcode::BoardKind;
using boardcode::CodeError;

// Inputs: the edge seeds plus 20000 drawn ones, each as a Classic and as a Daily board. Expected:
// decode returns the same kind and seed, and distinct boards give distinct codes.
TEST(BoardCode, EverySeedOfEitherKindReadsBackFromItsCode) {
    // Seeds are written in base 31, so 30, 31 and 961 (31 * 31) sit where another digit comes into
    // use. The rest are the ends of the signed and unsigned 32-bit ranges.
    const std::uint32_t edges[] = {0u, 1u, 30u, 31u, 961u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu};
    std::vector<std::uint32_t> seeds(std::begin(edges), std::end(edges));
    sf::Random48::seed(2026);
    for (int i = 0; i < 20000; ++i) {
        // The shift keeps only the lowest bit of i, so odd rounds flip the top bit of the draw: i
        // = 2 xors 0, i = 3 xors 0x80000000.
        seeds.push_back(static_cast<std::uint32_t>(sf::Random48::next()) ^ (static_cast<std::uint32_t>(i) << 31));
    }
    std::set<std::string> seen;
    for (std::uint32_t seed : seeds) {
        for (BoardKind kind : {BoardKind::Classic, BoardKind::Daily}) {
            const std::string code = boardcode::encode({kind, seed});
            // Nine symbols and one dash. ASSERT ends the test on a wrong length, so code[4] is not
            // read from a shorter string.
            ASSERT_EQ(code.size(), 10u) << code;
            ASSERT_EQ(code[4], '-') << code;
            const boardcode::DecodeResult read = boardcode::decode(code);
            ASSERT_EQ(read.error, CodeError::None) << code;
            // The extra parentheses keep the comma inside the braces from splitting the macro's
            // arguments.
            EXPECT_EQ(read.code, (BoardCode{kind, seed})) << code;
            seen.insert(code);
        }
    }
    // Different boards never share a code.
    std::set<std::pair<int, std::uint32_t>> boards;
    // A draw may repeat, so the expected count comes from a set and not from twice the seed count.
    // The 1 and 2 only keep the two kinds apart.
    for (std::uint32_t seed : seeds) {
        boards.insert({1, seed});
        boards.insert({2, seed});
    }
    EXPECT_EQ(seen.size(), boards.size());
}

TEST(BoardCode, TypingIgnoresCaseBlanksAndDashes) {
    const std::string code = boardcode::encode({BoardKind::Daily, 3729744586u});
    std::string typed;
    for (char c : code) {
        if (c == '-') continue;
        // tolower is undefined for a negative char, hence the cast to unsigned char first.
        typed += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        typed += ' ';
    }
    const boardcode::DecodeResult read = boardcode::decode(" " + typed + "- ");
    EXPECT_EQ(read.error, CodeError::None) << typed;
    EXPECT_EQ(read.code.seed, 3729744586u);
}

// Inputs: a typed code. Expected: the error that names its first fault, and the message key.
TEST(BoardCode, EveryBadFormIsRefusedWithItsReason) {
    const std::string good = boardcode::encode({BoardKind::Classic, 123456789u});
    // With the dash gone, bare holds nine symbols, the last being the check, so the offsets in the
    // cases count symbols only.
    const std::string bare = boardcode::normalise(good);
    std::string wrongCheck = bare;
    // Picks a symbol that surely differs from the right check.
    wrongCheck.back() = wrongCheck.back() == '2' ? '3' : '2';
    const struct {
        std::string typed;
        CodeError error;
        const char* key;
    } cases[] = {
        {"", CodeError::Empty, "codeEmpty"},
        {"  - -  ", CodeError::Empty, "codeEmpty"},
        {bare + "2", CodeError::TooLong, "codeTooLong"},
        {"ABCDEFGHJKMNPQRSTUVWXYZ", CodeError::TooLong, "codeTooLong"},
        {bare.substr(0, 8), CodeError::TooShort, "codeTooShort"},
        {"K7", CodeError::TooShort, "codeTooShort"},
        // The look-alikes and anything else outside the alphabet.
        {"0" + bare.substr(1), CodeError::BadCharacter, "codeBadChar"},
        {"1" + bare.substr(1), CodeError::BadCharacter, "codeBadChar"},
        {"I" + bare.substr(1), CodeError::BadCharacter, "codeBadChar"},
        {"L" + bare.substr(1), CodeError::BadCharacter, "codeBadChar"},
        {"O" + bare.substr(1), CodeError::BadCharacter, "codeBadChar"},
        {bare.substr(0, 8) + "!", CodeError::BadCharacter, "codeBadChar"},
        {bare.substr(0, 7) + "\xc3\xa9", CodeError::BadCharacter, "codeBadChar"},
        {wrongCheck, CodeError::WrongCheck, "codeTypo"},
        // Seven digits of Z: past every 32-bit seed, with a check that fits.
        {"", CodeError::WrongCheck, "codeTypo"},
        {boardcode::encode({static_cast<BoardKind>(3), 42u}), CodeError::NewerVersion, "codeNewer"},
        {boardcode::encode({static_cast<BoardKind>(30), 0u}), CodeError::NewerVersion, "codeNewer"},
        {boardcode::encode({static_cast<BoardKind>(0), 7u}), CodeError::NewerVersion, "codeNewer"},
    };
    for (const auto& c : cases) {
        std::string typed = c.typed;
        // A WrongCheck row without text has its code built here; the wrongCheck row brings its
        // own.
        if (c.error == CodeError::WrongCheck && typed.empty()) {
            // A code whose seed digits read past 2^32 - 1, completed with its right check.
            typed = "2ZZZZZZZ";
            int sum = 0;
            // The symbols weigh 1 to 8 from left to right, and the remainder by 31 picks the check
            // symbol. Raising the fifth symbol's value by 3 adds 15 to the sum.
            for (int i = 0; i < 8; ++i) sum += (i + 1) * static_cast<int>(boardcode::kAlphabet.find(typed[static_cast<std::size_t>(i)]));
            typed += boardcode::kAlphabet[static_cast<std::size_t>(sum % 31)];
        }
        const boardcode::DecodeResult read = boardcode::decode(typed);
        EXPECT_EQ(read.error, c.error) << "typed '" << typed << "'";
        EXPECT_STREQ(boardcode::errorWordKey(read.error), c.key) << "typed '" << typed << "'";
    }
}

TEST(BoardCode, AnyOneMistypedCharacterOrSwappedNeighboursIsCaught) {
    sf::Random48::seed(17);
    for (int n = 0; n < 200; ++n) {
        const BoardCode board{n % 2 ? BoardKind::Daily : BoardKind::Classic, static_cast<std::uint32_t>(sf::Random48::next())};
        // The dash must go first: decode ignores it, so moving it would leave a valid code.
        const std::string code = boardcode::normalise(boardcode::encode(board));
        for (std::size_t i = 0; i < code.size(); ++i) {
            // Since 31 is prime and no weight is a multiple of it, changing one symbol always
            // changes the remainder. Each code gives 9 * 30 = 270 typos.
            for (char c : boardcode::kAlphabet) {
                if (c == code[i]) continue;
                std::string typo = code;
                typo[i] = c;
                EXPECT_NE(boardcode::decode(typo).error, CodeError::None) << code << " -> " << typo;
            }
            // Swapping equal neighbours would give the same valid code. Unequal ones shift the
            // weighted sum by the difference of their values, which is never a multiple of 31.
            if (i + 1 < code.size() && code[i] != code[i + 1]) {
                std::string swapped = code;
                std::swap(swapped[i], swapped[i + 1]);
                EXPECT_NE(boardcode::decode(swapped).error, CodeError::None) << code << " -> " << swapped;
            }
        }
    }
}

}  // namespace
