#!/usr/bin/env python3
"""Writes the play journeys' input scripts (play_*.script) next to this file.

The boards are dealt from the seed each journey runs with, so the taps below land on known
pieces; the long stretches of play sweep the board from the bottom row up, tapping every cell
twice (a first tap highlights a group, the second pops it; lone pieces do nothing).
Run it again after changing a journey; the journey test reads the scripts, not this file.
"""

from pathlib import Path

HERE = Path(__file__).resolve().parent
PAUSE = (416, 736)
CONTINUE = (240, 570)
LEAVE = (240, 470)
CHANGE, MOVE, FLASH, STEP = (80, 106), (190, 106), (300, 106), (410, 106)
STORE_BACK = (440, 248)


def cell(i, j):
    return 39 + 50 * j, 590 - 50 * i


def tap(point):
    return f"tap {point[0]} {point[1]}"


def sweep(prefix, rows):
    """Sweeps `rows` board rows (bottom up, again from the bottom after the top), dumping after each."""
    out = []
    for n in range(rows):
        i = 8 - n % 9
        for j in range(9):
            out += [tap(cell(i, j)), tap(cell(i, j)), "frames 20"]
        out.append(f"dump {prefix}_{n:02d}.json")
    return out


def sweep_fine(prefix, i, shots=()):
    """Sweeps board row i, dumping after each cell."""
    out = []
    for j in range(9):
        out += [tap(cell(i, j)), tap(cell(i, j)), "frames 20", f"dump {prefix}_{j:02d}.json"]
        if j in shots:
            out.append(f"shot {prefix}_{j:02d}.png")
    return out


def watch(prefix, count, step, shots=()):
    out = []
    for k in range(count):
        out += [f"wait {step}", f"dump {prefix}_{k:02d}.json"]
        if k in shots:
            out.append(f"shot {prefix}_{k:02d}.png")
    return out


def write(name, header, lines):
    text = "\n".join(f"# {h}" for h in header) + "\n" + "\n".join(lines) + "\n"
    (HERE / name).write_text(text)


def main():
    write("play_level_pass.script", [
        "Level game, seed 4: the intro, a first group highlighted and popped, then play to the",
        "end of level 1, which passes; the leftover bonus and the intro of level 2 follow.",
    ], [
        "wait 0.3", "dump intro.json", "shot level_intro.png",
        "wait 1.9", "dump board.json", "shot level_board.png",
        tap(cell(8, 1)), "dump highlight.json", "shot level_highlight.png",
        tap(cell(8, 1)), "dump pop.json", "wait 0.15", "shot level_pop.png",
        "wait 1", "dump counted.json",
    ] + sweep("row", 10) + sweep_fine("cell", 7, shots=(3,)) + watch("end", 32, 0.25, shots=(4, 12)))

    write("play_level_fail.script", [
        "Level game, seed 6: play to the end of level 1, which misses its target; the failure",
        "dialog counts 3, 2, 1 and hands the game to the settlement after three seconds.",
    ], ["wait 2.2"] + sweep("row", 18) + sweep_fine("cell", 8) + watch("fail", 40, 0.25, shots=(2, 6, 10, 20)))

    write("play_props.script", [
        "Level game, seed 7, with 1000 coins and 10 diamonds: each prop bought, the colour and",
        "swap tools cancelled with a refund, then used; a pop undone; a re-roll.",
    ], [
        "wait 2.2", "dump start.json",
        tap(CHANGE), "dump change_open.json", "wait 0.3", "shot props_change_open.png",
        tap(CHANGE), "dump change_cancel.json", "wait 0.3",
        tap(MOVE), "dump move_open.json", "shot props_move_open.png",
        tap(MOVE), "dump move_cancel.json",
        tap(MOVE), tap(cell(0, 0)), "dump swap_first.json", tap(cell(8, 8)), "dump swap_done.json",
        tap(CHANGE), "wait 0.3", tap((293, 106)), "dump colour_chosen.json", "shot props_colour_chosen.png",
        tap(cell(0, 1)), "dump colour_used.json",
        "wait 0.5", "dump before_pop.json",
        tap(cell(8, 5)), tap(cell(8, 5)), "dump pop.json",
        "wait 1", tap(STEP), tap(STEP), "dump undo_pressed.json", "shot props_undo.png",
        "wait 0.6", "dump undo_done.json", "shot props_undo_done.png",
        tap(FLASH), "wait 0.1", "shot props_reroll.png", "wait 0.5", "dump reroll_done.json",
    ])

    write("play_shortage.script", [
        "Level game, seed 7, with 100 coins and 1 diamond: a coin prop opens the coin store (one",
        "offer bought there), a diamond prop the diamond store.",
    ], [
        "wait 2.2", tap(CHANGE), "dump coin_short.json", "wait 0.5", "shot shortage_coin.png",
        tap((370, 551)), "dump coin_bought.json",
        tap(STORE_BACK), "dump store_closed.json",
        tap(FLASH), "dump diamond_short.json", "wait 0.5", "shot shortage_diamond.png",
    ])

    write("play_pause.script", [
        "Level game, seed 7: a pop, then pause (everything stands still), continue, pause again",
        "and leave for the front end.",
    ], [
        "wait 2.2", tap(cell(8, 5)), tap(cell(8, 5)), "wait 0.1", "dump before.json",
        tap(PAUSE), "dump paused.json", "shot pause.png",
        "wait 2", tap(cell(8, 0)), tap(cell(8, 0)), "dump paused_later.json",
        tap(CONTINUE), "frames 1", "dump resumed.json", "wait 0.5", "dump running.json",
        tap(PAUSE), tap(LEAVE), "frames 1", "dump left.json", "wait 1", "dump after.json", "shot pause_left.png",
    ])

    write("play_classic.script", [
        "Classic game, seed 5: play the one board to its end; the bonus, the clearing and the",
        "hand-off to the settlement follow, and the high score is stored.",
    ], ["wait 0.5", "dump start.json", "shot classic_start.png"] + sweep("row", 27)
       + sweep_fine("cell", 8, shots=(3,)) + watch("end", 20, 0.25, shots=(0, 19)))

    # For ./play's headless demo: from the title menu (pop-ups closed) into a new level game.
    pops = []
    for i in (8, 7):
        for j in range(9):
            pops += [tap(cell(i, j)), "wait 0.2", tap(cell(i, j)), "wait 0.3"]
        pops.append(f"shot 1{5 + 8 - i}-level-row{i}.png")
    write("play_demo.script", [
        "Demo fragment: from the title menu (pop-ups closed), single player, level mode, new game;",
        "the intro, the board, a highlighted group, pops along the two bottom rows, pause and continue.",
    ], [
        tap((240, 300)), "wait 1.5", tap((240, 400)), "wait 1", "shot 10-level-start.png",
        tap((150, 333)), "wait 0.5", "shot 11-level-intro.png", "wait 2", "shot 12-level-board.png",
        tap(cell(8, 0)), "wait 0.3", "shot 13-level-highlight.png", tap(cell(8, 0)), "wait 0.15",
        "shot 14-level-pop.png", "wait 0.5",
    ] + pops + [
        tap(PAUSE), "wait 0.5", "shot 17-level-pause.png", tap(CONTINUE), "wait 1", "shot 18-level-continue.png",
    ])


if __name__ == "__main__":
    main()
