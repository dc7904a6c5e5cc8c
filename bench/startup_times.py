#!/usr/bin/env python3
"""Start-up figures of the real game in a real window: exec -> first presented frame and
exec -> interactive title menu (the first frame that shows it), under a private X server
(Xvfb + openbox), each run with a fresh home folder. Several binaries are run in alternation,
round after round, so a busy machine weighs on each the same; medians are printed.

  bench/startup_times.py [--rounds 5] [--screen 720x1280x24] [--renderer software|auto]
                         [--res-dir DIR] BINARY [BINARY ...]

The game writes its marks when STARFOLD_STARTUP_TRACE is set (engine/core/startup_trace.h);
this script notes the monotonic time just before exec, so every figure counts from exec.
"""

import argparse
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

MARK_PREFIX = "startup: "
FINAL_MARK = "title"


def start_display(screen, workdir):
    read_fd, write_fd = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", screen, "-nolisten", "tcp"],
        pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = b""
    with os.fdopen(read_fd, "rb") as pipe:
        while not number.endswith(b"\n"):
            chunk = pipe.read(1)
            if not chunk:
                break
            number += chunk
    if not number.strip():
        server.kill()
        sys.exit("startup_times: Xvfb did not start")
    display = ":" + number.decode().strip()
    ready = os.path.join(workdir, "wm-ready")
    env = dict(os.environ, DISPLAY=display, XDG_CONFIG_HOME=os.path.join(workdir, "wm-config"),
               XDG_CACHE_HOME=os.path.join(workdir, "wm-cache"))
    wm = subprocess.Popen(["openbox", "--startup", "touch " + ready], env=env,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(200):
        if os.path.exists(ready):
            break
        time.sleep(0.05)
    else:
        sys.exit("startup_times: openbox did not start")
    return display, [wm, server]


def one_run(binary, display, renderer, res_dir, workdir):
    home = tempfile.mkdtemp(prefix="home-", dir=workdir)
    env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_")}
    env.update(HOME=home, DISPLAY=display, STARFOLD_STARTUP_TRACE="1")
    if renderer == "software":
        # SDL's software renderer drawing straight into the window (shared memory on X), not
        # through the hidden GL texture SDL would otherwise make to show its frames.
        env["SDL_RENDER_DRIVER"] = "software"
        env["SDL_FRAMEBUFFER_ACCELERATION"] = "0"
    args = [binary]
    if res_dir:
        args += ["--res-dir", res_dir]
    marks = {}
    exec_time = time.monotonic()
    game = subprocess.Popen(args, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    deadline = exec_time + 30.0
    pending = b""
    try:
        # Raw reads: a buffered reader would hold lines that select() no longer sees.
        while FINAL_MARK not in marks and time.monotonic() < deadline:
            ready, _, _ = select.select([game.stderr], [], [], 0.5)
            if not ready:
                continue
            chunk = os.read(game.stderr.fileno(), 65536)
            if not chunk:
                break
            pending += chunk
            *lines, pending = pending.split(b"\n")
            for raw in lines:
                line = raw.decode(errors="replace")
                if line.startswith(MARK_PREFIX):
                    fields = line[len(MARK_PREFIX):].split()
                    stamp = float(fields[-1].split("=", 1)[1])
                    marks.setdefault(fields[0], (stamp - exec_time) * 1000.0)
    finally:
        game.send_signal(signal.SIGTERM)
        try:
            game.communicate(timeout=10)
        except subprocess.TimeoutExpired:
            game.kill()
            game.communicate()
        shutil.rmtree(home, ignore_errors=True)
    return marks


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("binaries", nargs="+")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--screen", default="720x1280x24")
    parser.add_argument("--renderer", choices=["software", "auto"], default="software")
    parser.add_argument("--res-dir", default="")
    options = parser.parse_args()

    # A stopped run still takes its X server down with it.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("startup_times: stopped"))
    workdir = tempfile.mkdtemp(prefix="startup-times-")
    display, keep = start_display(options.screen, workdir)
    results = {binary: [] for binary in options.binaries}
    try:
        for round_number in range(options.rounds):
            for binary in options.binaries:
                marks = one_run(binary, display, options.renderer, options.res_dir, workdir)
                results[binary].append(marks)
                shown = "  ".join(f"{name} {ms:.1f}" for name, ms in sorted(marks.items(), key=lambda m: m[1]))
                print(f"round {round_number + 1} {binary}: {shown}", flush=True)
    finally:
        for process in keep:
            process.terminate()
            process.wait()
        shutil.rmtree(workdir, ignore_errors=True)

    print(f"\nmedians over {options.rounds} rounds, ms from exec ({options.renderer} renderer, {options.screen}):")
    for binary, runs in results.items():
        names = sorted({name for marks in runs for name in marks},
                       key=lambda name: statistics.median(m[name] for m in runs if name in m))
        cells = []
        for name in names:
            values = [m[name] for m in runs if name in m]
            missing = "" if len(values) == len(runs) else f" ({len(values)}/{len(runs)} runs)"
            cells.append(f"{name} {statistics.median(values):.1f}{missing}")
        print(f"  {binary}: " + "  ".join(cells))


if __name__ == "__main__":
    main()
