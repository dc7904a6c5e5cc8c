// layout-check: the layout rules over every stop of a tour (scripts/tour). Reads stops.txt and,
// per stop, NAME.json, NAME.png and NAME.notext.png; prints each fault with the stop, the node
// and the numbers, then a count per stop. Exit status 0 when nothing is left after the reviewed
// exceptions, 1 when faults remain, 2 when the tour cannot be read.
//
// usage: layout-check TOUR_DIR [--res RES_DIR] [--exceptions FILE] [--report FILE]
// With --res, pictures count where they are opaque (their PNGs are read from RES_DIR).
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "layout_rules.h"

namespace {

bool loadFrame(const std::string& file, layout::Frame& frame) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
    // Cairo hands back a surface object even on failure, so its status is the test and it is still
    // destroyed.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return false;
    }
    // Cairo asks for a flush before its pixel memory is read directly.
    cairo_surface_flush(s);
    frame.width = cairo_image_surface_get_width(s);
    frame.height = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    frame.pixels.resize(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height));
    for (int y = 0; y < frame.height; ++y) {
        // Rows are found by stride, in bytes, because cairo may pad a row beyond four bytes per
        // pixel.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        // The top byte holds alpha or is unused, so it is masked off to leave a plain colour.
        for (int x = 0; x < frame.width; ++x) frame.pixels[static_cast<std::size_t>(y * frame.width + x)] = row[x] & 0xFFFFFF;
    }
    cairo_surface_destroy(s);
    return true;
}

// The half-opaque part of a rectangle of a PNG, as fractions of the rectangle; read once each.
class OpaqueCache {
public:
    explicit OpaqueCache(std::string root) : m_root(std::move(root)) {}

    std::optional<std::array<float, 4>> operator()(const std::string& texture, const std::array<float, 4>& rect) {
        // The result depends on both texture and rectangle, so both form the key; two parts of one
        // sheet are measured apart.
        std::ostringstream key;
        key << texture << "@" << rect[0] << "," << rect[1] << "," << rect[2] << "," << rect[3];
        const auto found = m_bounds.find(key.str());
        // A stored nullopt is also a hit, so a picture that cannot be read is not opened again.
        if (found != m_bounds.end()) return found->second;
        return m_bounds[key.str()] = measure(texture, rect);
    }

private:
    std::optional<std::array<float, 4>> measure(const std::string& texture, const std::array<float, 4>& rect) {
        // Only names ending in lower-case .png are opened; the length test keeps the subtraction
        // from wrapping below zero.
        if (texture.size() < 4 || texture.compare(texture.size() - 4, 4, ".png") != 0) return std::nullopt;
        cairo_surface_t* s = cairo_image_surface_create_from_png((m_root + "/" + texture).c_str());
        std::optional<std::array<float, 4>> out;
        if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS && rect[2] > 0.0f && rect[3] > 0.0f) {
            cairo_surface_flush(s);
            const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
            const int stride = cairo_image_surface_get_stride(s);
            const unsigned char* data = cairo_image_surface_get_data(s);
            // The rectangle is cut to the image so the loops stay inside the pixel data; x1 and y1
            // are exclusive.
            const int x0 = std::max(0, static_cast<int>(rect[0])), y0 = std::max(0, static_cast<int>(rect[1]));
            const int x1 = std::min(w, static_cast<int>(rect[0] + rect[2])), y1 = std::min(h, static_cast<int>(rect[1] + rect[3]));
            // The bounds start inside out, so the first opaque pixel replaces all four.
            int left = x1, top = y1, right = x0 - 1, bottom = y0 - 1;
            for (int y = y0; y < y1; ++y) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
                for (int x = x0; x < x1; ++x) {
                    // Alpha sits in the top byte; pixels under about half opacity, such as a soft
                    // shadow, do not widen the bounds.
                    if ((row[x] >> 24) < 128) continue;
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
            if (right >= left) {
                // right and bottom name the last opaque pixel, so one is added to reach its far
                // edge. For a rectangle at x 10, width 40, with opaque columns 15 to 44, left is 5
                // / 40 = 0.125 and right is 35 / 40 = 0.875.
                out = std::array<float, 4>{(left - rect[0]) / rect[2], (top - rect[1]) / rect[3], (right + 1 - rect[0]) / rect[2],
                                           (bottom + 1 - rect[1]) / rect[3]};
            }
        }
        cairo_surface_destroy(s);
        return out;
    }

    std::string m_root;
    std::map<std::string, std::optional<std::array<float, 4>>> m_bounds;
};

std::string readFile(const std::string& file, bool& ok) {
    std::ifstream in(file, std::ios::binary);
    // ok is taken right after opening, so an empty file still counts as read.
    ok = static_cast<bool>(in);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: layout-check TOUR_DIR [--res RES_DIR] [--exceptions FILE] [--report FILE]\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::string exceptionsFile, reportFile, resDir;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--exceptions") exceptionsFile = argv[i + 1];
        else if (flag == "--report") reportFile = argv[i + 1];
        else if (flag == "--res") resDir = argv[i + 1];
        else {
            std::fprintf(stderr, "layout-check: unknown option %s\n", flag.c_str());
            return 2;
        }
    }
    std::vector<layout::Exception> exceptions;
    if (!exceptionsFile.empty()) {
        bool ok = false;
        const std::string text = readFile(exceptionsFile, ok);
        std::string error;
        exceptions = layout::parseExceptions(text, error);
        // One malformed line stops the run, but parsing has gone through the whole file, so all
        // bad lines are printed together.
        if (!ok || !error.empty()) {
            std::fprintf(stderr, "layout-check: %s: %s\n", exceptionsFile.c_str(), ok ? error.c_str() : "cannot read");
            return 2;
        }
    }
    bool ok = false;
    std::istringstream stops(readFile(dir + "/stops.txt", ok));
    if (!ok) {
        std::fprintf(stderr, "layout-check: no %s/stops.txt (run scripts/tour first)\n", dir.c_str());
        return 2;
    }
    OpaqueCache cache(resDir);
    layout::OpaqueBounds opaque;
    // The lambda refers to the cache because std::function copies its target: copies of opaque
    // then share one set of measurements. The cache must outlive them.
    if (!resDir.empty()) opaque = [&cache](const std::string& t, const std::array<float, 4>& r) { return cache(t, r); };
    std::vector<std::pair<std::string, int>> counts;
    // Row 0 has one flag per exception, set once it matches a finding on any stop.
    std::vector<std::vector<bool>> used(1, std::vector<bool>(exceptions.size(), false));
    std::ostringstream report;
    int total = 0, stopsRead = 0;
    for (std::string stop; std::getline(stops, stop);) {
        if (stop.empty()) continue;
        bool jsonOk = false;
        const std::string text = readFile(dir + "/" + stop + ".json", jsonOk);
        layout::Frame frame, textless;
        // An unreadable stop ends the run with status 2, and findings gathered so far are not
        // printed, since the report goes out only at the end.
        if (!jsonOk || !loadFrame(dir + "/" + stop + ".png", frame) || !loadFrame(dir + "/" + stop + ".notext.png", textless)) {
            std::fprintf(stderr, "layout-check: %s: its dump or frames cannot be read\n", stop.c_str());
            return 2;
        }
        // With exceptions turned off, broken JSON comes back as a discarded value rather than a
        // throw.
        const nlohmann::json dump = nlohmann::json::parse(text, nullptr, false);
        if (dump.is_discarded()) {
            std::fprintf(stderr, "layout-check: %s.json is not JSON\n", stop.c_str());
            return 2;
        }
        ++stopsRead;
        int count = 0;
        for (const layout::Violation& v : layout::checkStop(stop, dump, frame, textless, {}, opaque)) {
            bool excused = false;
            // The loop goes on after a match so that overlapping exceptions are all marked as
            // used.
            for (std::size_t e = 0; e < exceptions.size(); ++e) {
                if (exceptions[e].matches(v)) {
                    excused = true;
                    used[0][e] = true;
                }
            }
            if (excused) continue;
            report << v.toString() << "\n";
            ++count;
        }
        counts.emplace_back(stop, count);
        total += count;
    }
    report << "\n";
    for (const auto& [stop, count] : counts) {
        if (count > 0) report << count << "\t" << stop << "\n";
    }
    // Unused exceptions are listed in the report but do not change the exit status.
    for (std::size_t e = 0; e < exceptions.size(); ++e) {
        if (!used[0][e]) {
            report << "exception no longer needed: " << exceptions[e].stop << " " << exceptions[e].rule << " "
                   << exceptions[e].node << "\n";
        }
    }
    report << "layout-check: " << total << " faults on " << stopsRead << " stops\n";
    std::fputs(report.str().c_str(), stdout);
    if (!reportFile.empty()) std::ofstream(reportFile) << report.str();
    return total == 0 ? 0 : 1;
}
