// The sound of a busy time-mode game, rendered by the real binary in a window through SDL's disk
// audio driver: pops, combos, the score counter and the music together never reach full scale.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "common/data_temp_dir.h"
#include "common/render_xvfb.h"

namespace {

// The time journey up to its busiest stretch: the prop panel, then a pop every 0.15 s.
std::string busyTimeGame() {
    std::ifstream in(std::string(STARFOLD_SOURCE_DIR) + "/tests/scripts/time_game.script");
    std::string script;
    std::string line;
    for (int n = 0; n < 120 && std::getline(in, line); ++n) {
        // Dumps and shots are the journey's business, not this one's.
        if (line.rfind("dump ", 0) == 0 || line.rfind("shot ", 0) == 0) continue;
        script += line + "\n";
    }
    return script + "quit\n";
}

TEST(AudioMixJourney, ABusyTimeGameNeverReachesFullScale) {
    // A small screen keeps the window small: the sound does not depend on its size, and each
    // frame costs less to draw, so the game keeps to real time on a busy machine.
    sf::testing::XvfbSession display("480x640x24");
    ASSERT_TRUE(display.ok()) << display.error();
    sftest::TempDir dir("audio-mix");
    const std::string script = dir.file("busy.script");
    sftest::writeAll(script, busyTimeGame());
    const std::string mix = dir.file("mix.raw");
    const std::string log = dir.file("log.txt");
    // Under the sanitizers, the X11 extension libraries the window loads leave start-up buffers
    // that show as leaks of an unloaded module at exit; they are not ours, and the headless
    // journeys check the game's own memory.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string sanitizer = asan != nullptr ? "ASAN_OPTIONS='" + std::string(asan) + ":detect_leaks=0' " : "";
    const std::string command = sanitizer + "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + mix + "' '" + STARFOLD_BINARY_DIR +
                                "/src/starfold' --seed 11 --data-dir '" + dir.file("data") + "' --script '" + script +
                                "' >'" + log + "' 2>&1";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << sftest::readAll(log);

    // Signed 16-bit stereo at 44.1 kHz, SDL_mixer's default device format.
    const std::string bytes = sftest::readAll(mix);
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    ASSERT_GT(samples.size(), 2u * 44100u * 10u) << "less than ten seconds of sound";
    int fullScale = 0;
    int peak = 0;
    for (std::int16_t s : samples) {
        const int v = s < 0 ? -static_cast<int>(s) : s;
        fullScale += v >= 32767 ? 1 : 0;
        peak = std::max(peak, v);
    }
    EXPECT_EQ(fullScale, 0) << "samples at full scale; peak " << peak;
    // The mix is really there, not silence.
    EXPECT_GT(peak, 32768 / 10);
}

}  // namespace
