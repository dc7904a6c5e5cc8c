// assetgen: writes every picture, frame sheet, digit font, sound and font the game reads into the
// resource folder, from the manifest and the art direction in assets/art. Output is deterministic.
//
// usage: assetgen --manifest FILE --style FILE --fonts DIR --out DIR [--jobs N] [--stamp FILE]
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "canvas.h"
#include "draw.h"
#include "image_io.h"
#include "manifest.h"
#include "sound.h"
#include "style.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// An empty stamp means no stamp file is written, and jobs = 0 lets main choose the thread count.
struct Options {
  std::string manifest, style, fonts, out, stamp;
  unsigned jobs = 0;
};

// Takes the arguments as key and value pairs. An unknown key or an empty required option gives
// false, and main then prints the usage text and returns 2.
bool parseArgs(int argc, char** argv, Options& o) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    const std::string value = argv[i + 1];
    if (key == "--manifest") o.manifest = value;
    else if (key == "--style") o.style = value;
    else if (key == "--fonts") o.fonts = value;
    else if (key == "--out") o.out = value;
    else if (key == "--stamp") o.stamp = value;
    else if (key == "--jobs") o.jobs = static_cast<unsigned>(std::stoul(value));
    else return false;
  }
  return !o.manifest.empty() && !o.style.empty() && !o.fonts.empty() && !o.out.empty();
}

// Hashes the path, so a file gets the same serial on each run whichever thread makes it. The
// unsigned product wraps by definition, and the mask clears the top bit to keep the int
// non-negative.
int serialOf(const std::string& path) {
  uint32_t h = 2166136261u;
  for (const char c : path) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return static_cast<int>(h & 0x7fffffff);
}

// Produces one file, plus the frame list for a sheet. Several workers run this at once, sharing
// the style and options as const; failures leave as exceptions that the worker records.
void makeOne(const AssetFile& file, const Style& style, const Options& o) {
  const std::string target = o.out + "/" + file.path;
  fs::create_directories(fs::path(target).parent_path());
  const ManifestEntry& e = *file.entry;
  if (e.kind == "copy") {
    // Without overwrite_existing, a second run into the same folder would fail on the file already
    // there.
    fs::copy_file(o.fonts + "/" + file.param("from"), target, fs::copy_options::overwrite_existing);
    return;
  }
  if (e.kind == "sound" || e.kind == "music") {
    Pcm pcm = e.kind == "sound" ? synthEffect(file.param("recipe"), e.seconds)
                                : synthMusic(static_cast<int>(file.number("track", 1)), e.seconds);
    normalize(pcm, style.number(e.kind == "sound" ? "sound.peak" : "sound.music_peak"));
    writeOgg(pcm, target, serialOf(file.path), static_cast<float>(style.number("sound.quality")));
    return;
  }
  // Created after the copy and sound branches have returned, since their entries can have zero
  // width and height.
  Canvas canvas(e.width, e.height);
  if (e.kind == "sheet") {
    const auto frames = drawSheet(canvas, file, style);
    writePicture(canvas.surface(), target);
    // The list is written under the output folder, but the texture path inside it stays relative:
    // "ui/a.png" gives "ui/a.plist" naming "ui/a.png".
    writeFrameList(o.out + "/" + frameListPath(file.path), file.path, frames);
    return;
  }
  drawPicture(canvas, file, style);
  writePicture(canvas.surface(), target);
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parseArgs(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: assetgen --manifest FILE --style FILE --fonts DIR --out DIR [--jobs N] "
                 "[--stamp FILE]\n");
    return 2;
  }
  const auto started = std::chrono::steady_clock::now();
  std::string error;
  const auto manifest = readManifest(o.manifest, error);
  if (!manifest) {
    std::fprintf(stderr, "assetgen: %s\n", error.c_str());
    return 1;
  }
  const auto style = Style::read(o.style, error);
  if (!style) {
    std::fprintf(stderr, "assetgen: %s\n", error.c_str());
    return 1;
  }
  useFontFolder(o.fonts);
  // Each AssetFile points into the manifest's entries, so the manifest must stay alive and
  // unchanged until the workers are joined.
  const std::vector<AssetFile> files = manifest->files();
  // Music takes longest; starting it first keeps the threads evenly loaded.
  std::vector<size_t> order;
  // Two passes keep manifest order within each group: kinds panel, music, star, music give the
  // order 1, 3, 0, 2.
  for (size_t i = 0; i < files.size(); ++i) {
    if (files[i].entry->kind == "music") order.push_back(i);
  }
  for (size_t i = 0; i < files.size(); ++i) {
    if (files[i].entry->kind != "music") order.push_back(i);
  }
  std::atomic<size_t> next{0};
  std::mutex errorLock;
  std::vector<std::string> errors;
  auto worker = [&]() {
    // The atomic increment hands each position to one worker. Every worker stops on its first
    // value past the end, so 10 files and 3 threads leave next at 13.
    for (size_t k = next++; k < order.size(); k = next++) {
      const AssetFile& f = files[order[k]];
      try {
        makeOne(f, *style, o);
      } catch (const std::exception& ex) {
        // A failed file is noted and the worker goes on to the next one. An exception escaping the
        // thread function would instead end the program through std::terminate.
        std::lock_guard<std::mutex> lock(errorLock);
        errors.push_back(f.path + ": " + ex.what());
      }
    }
  };
  // hardware_concurrency may return 0 when the count is unknown, hence the minimum of one thread.
  unsigned jobs = o.jobs ? o.jobs : std::max(1u, std::thread::hardware_concurrency());
  jobs = std::min(jobs, 8u);
  std::vector<std::thread> threads;
  for (unsigned i = 0; i < jobs; ++i) threads.emplace_back(worker);
  // After the joins, errors can be read without the lock, and no worker still uses the locals it
  // captured by reference.
  for (auto& t : threads) t.join();
  for (const auto& e : errors) std::fprintf(stderr, "assetgen: %s\n", e.c_str());
  if (!errors.empty()) return 1;
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("assetgen: %zu files in %.1f s with %u threads\n", files.size(), seconds, jobs);
  if (!o.stamp.empty()) {
    // Reached when no file failed, so the stamp is not renewed by a run with errors.
    std::ofstream(o.stamp) << files.size() << "\n";
  }
  return 0;
}
