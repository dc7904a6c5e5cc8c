/*
 * Decides in two steps: chooseRenderer picks from requests and cheap signs, then settleRenderer
 * corrects the pick once the accelerated renderer was tried. The checkGl flag links them: only the
 * automatic pick sets it, so an accelerated renderer that was asked for is kept even on a software
 * GL.
 */
#include "engine/backend/renderer_choice.h"

namespace sf {

RendererChoice chooseRenderer(std::optional<RendererMode> option, std::optional<RendererMode> environment,
                              const std::function<GpuProbe()>& probe) {
    // "auto" on the command line lets the environment's choice stand no more than none would.
    if (option && *option != RendererMode::Auto) {
        return {*option, std::string(rendererModeName(*option)) + " asked for on the command line", false};
    }
    if (!option && environment && *environment != RendererMode::Auto) {
        return {*environment, std::string(rendererModeName(*environment)) + " asked for by the environment", false};
    }
    // Without a probe both signs keep their default of true, which leaves the decision to the GL
    // name.
    const GpuProbe found = probe ? probe() : GpuProbe{};
    if (!found.device) {
        return {RendererMode::Software, "no GPU device to open, so GL could only be a software one", false};
    }
    if (!found.directRendering) {
        return {RendererMode::Software, "the display offers no direct rendering, so GL could only be a software one",
                false};
    }
    return {RendererMode::Accelerated, "a GPU device and direct rendering", true};
}

RendererChoice settleRenderer(const RendererChoice& choice, const std::optional<std::string>& glName) {
    if (choice.mode != RendererMode::Accelerated) {
        return choice;
    }
    // This fallback applies to a forced accelerated renderer too.
    if (!glName) {
        return {RendererMode::Software, "no accelerated renderer could be made", false};
    }
    if (choice.checkGl && isSoftwareGlName(*glName)) {
        return {RendererMode::Software, "GL is a software one (" + *glName + ")", false};
    }
    RendererChoice settled = choice;
    settled.checkGl = false;
    // An empty name matches no CPU rasteriser, so the choice stands and its reason stays
    // unchanged.
    if (!glName->empty()) {
        settled.reason += " (" + *glName + ")";
    }
    return settled;
}

bool isSoftwareGlName(const std::string& glName) {
    // Matched as case-sensitive substrings, since the name may carry further details around them.
    for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
        if (glName.find(cpu) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace sf
