// Which renderer a window gets: the command line over the environment over what the machine
// offers, and the accelerated renderer kept only when its GL is a real GPU's.

#include <gtest/gtest.h>

#include "engine/backend/renderer_choice.h"

namespace sf {
namespace {

constexpr auto kAuto = RendererMode::Auto;
constexpr auto kSoft = RendererMode::Software;
constexpr auto kFast = RendererMode::Accelerated;
// The first flag says a GPU device can be opened, the second that the display offers direct
// rendering. Only this pair, with both true, leads to the accelerated renderer.
const GpuProbe kGpu{true, true};
const GpuProbe kNoDevice{false, true};
const GpuProbe kNoDirect{true, false};  // a GPU in the machine, a display without DRI (Xvfb)

TEST(RendererChoice, OptionThenEnvironmentThenProbe) {
    struct Case {
        // An empty option means nothing was given and lets the environment speak. Auto is an
        // answer of its own: it skips the environment and goes straight to the probe.
        std::optional<RendererMode> option;
        std::optional<RendererMode> environment;
        GpuProbe probe;
        RendererMode mode;
        std::string reason;
        bool probed;
        // True only when the probe led to the accelerated renderer, a choice still to be confirmed
        // against the GL it gets. A mode asked for by name needs no such check.
        bool checkGl;
    };
    const Case cases[] = {
        {kSoft, kFast, kGpu, kSoft, "software asked for on the command line", false, false},
        {kFast, kSoft, kNoDevice, kFast, "accelerated asked for on the command line", false, false},
        {std::nullopt, kSoft, kGpu, kSoft, "software asked for by the environment", false, false},
        {std::nullopt, kFast, kNoDevice, kFast, "accelerated asked for by the environment", false, false},
        // "auto" given on the command line silences the environment too.
        {kAuto, kFast, kNoDevice, kSoft, "no GPU device to open, so GL could only be a software one", true, false},
        {std::nullopt, kAuto, kNoDirect, kSoft,
         "the display offers no direct rendering, so GL could only be a software one", true, false},
        {std::nullopt, std::nullopt, kGpu, kFast, "a GPU device and direct rendering", true, true},
    };
    for (const Case& c : cases) {
        bool probed = false;
        // The probe is passed as a function so that it runs only when neither source names a mode;
        // the flag records whether it was called.
        const RendererChoice choice = chooseRenderer(c.option, c.environment, [&] {
            probed = true;
            return c.probe;
        });
        EXPECT_EQ(choice.mode, c.mode) << c.reason;
        EXPECT_EQ(choice.reason, c.reason);
        EXPECT_EQ(probed, c.probed) << c.reason;
        EXPECT_EQ(choice.checkGl, c.checkGl) << c.reason;
    }
}

TEST(RendererChoice, TheGlOfTheAcceleratedRendererHasTheLastWord) {
    // Both start as accelerated, but this one comes from the probe and the next from the command
    // line. That difference decides whether a software GL is refused.
    const RendererChoice probed = chooseRenderer(std::nullopt, std::nullopt, [] { return kGpu; });
    const RendererChoice forced = chooseRenderer(kFast, std::nullopt, [] { return kGpu; });
    struct Case {
        // A reference, so both choices above must outlive the table.
        const RendererChoice& choice;
        // An empty optional means no accelerated renderer could be made, which falls back to
        // software even when accelerated was forced. An empty string means one was made without a
        // GL name, so no brackets are added to the reason.
        std::optional<std::string> gl;
        RendererMode mode;
        std::string reason;
    };
    const Case cases[] = {
        {probed, "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", kFast,
         "a GPU device and direct rendering (AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49))"},
        {probed, "llvmpipe (LLVM 15.0.6, 256 bits)", kSoft, "GL is a software one (llvmpipe (LLVM 15.0.6, 256 bits))"},
        {probed, "softpipe", kSoft, "GL is a software one (softpipe)"},
        {probed, "Software Rasterizer", kSoft, "GL is a software one (Software Rasterizer)"},
        {probed, std::nullopt, kSoft, "no accelerated renderer could be made"},
        // Asked for by name, a software GL is what the player wanted.
        {forced, "llvmpipe (LLVM 15.0.6, 256 bits)", kFast,
         "accelerated asked for on the command line (llvmpipe (LLVM 15.0.6, 256 bits))"},
        {forced, std::nullopt, kSoft, "no accelerated renderer could be made"},
        // A renderer that is not a GL one names no GL.
        {forced, "", kFast, "accelerated asked for on the command line"},
    };
    for (const Case& c : cases) {
        const RendererChoice settled = settleRenderer(c.choice, c.gl);
        EXPECT_EQ(settled.mode, c.mode) << c.reason;
        EXPECT_EQ(settled.reason, c.reason);
        // Settling clears the flag in every row, whichever mode comes out.
        EXPECT_FALSE(settled.checkGl);
    }
    // No probe is needed, because software on the command line decides before one would be called.
    const RendererChoice software = chooseRenderer(kSoft, std::nullopt, nullptr);
    // A software choice keeps its reason: the GL name is not added to it.
    EXPECT_EQ(settleRenderer(software, "llvmpipe").reason, software.reason);
}

TEST(RendererChoice, ModeNamesReadBack) {
    for (RendererMode mode : {kAuto, kSoft, kFast}) {
        EXPECT_EQ(parseRendererMode(rendererModeName(mode)), mode);
    }
    // Names must match whole and in lower case: a capital letter, a shortened name and an empty
    // string are all refused.
    for (const char* wrong : {"", "Software", "gl", "soft"}) {
        EXPECT_FALSE(parseRendererMode(wrong)) << wrong;
    }
}

}  // namespace
}  // namespace sf
