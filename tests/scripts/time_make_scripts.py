#!/usr/bin/env python3
"""Writes the time-mode journeys' input scripts (time_*.script) next to this file.

Each journey starts from an empty save: the daily reward is claimed, the mode select's time
button leads to the hub's prop panel, and the start button starts the game. A time game pops at
the first tap, so play is a sweep over the board, one tap every few frames, until the clock
runs out. Run it again after changing a journey; the journey test reads the scripts.
"""

from pathlib import Path

HERE = Path(__file__).resolve().parent
CLAIM = (140, 60)
SINGLE = (240, 300)
TIME = (240, 630)
LUCKY = (370, 470)
BOMB = (70, 370)
STORE_BACK = (440, 248)
START = (240, 90)
OFFER_CLOSE = (450, 580)
OFFER_TIME = (350, 270)
OFFER_BOMBS = (150, 270)


def cell(i, j):
    return 39 + 50 * j, 590 - 50 * i


def tap(point):
    return f"tap {point[0]} {point[1]}"


def to_prop_panel():
    return ["wait 4", tap(CLAIM), "wait 0.5", tap(SINGLE), "wait 1.5", tap(TIME), "wait 1", "dump panel.json",
            "shot panel.png"]


def play(prefix, seconds, shots=()):
    """Taps the board for about `seconds` of game time, dumping once a second."""
    out = []
    taps_per_second = 6
    frames = 60 // taps_per_second
    for s in range(seconds):
        for k in range(taps_per_second):
            n = s * taps_per_second + k
            # Every cell in turn, in a scattered order (37 and 81 share no factor).
            k = (n * 37) % 81
            i, j = k // 9, k % 9
            out += [tap(cell(i, j)), f"frames {frames - 1}"]
        out.append(f"dump {prefix}_{s:02d}.json")
        if s in shots:
            out.append(f"shot {prefix}_{s:02d}.png")
    return out


def write(name, lines, note):
    (HERE / f"{name}.script").write_text(f"# {note}\n" + "\n".join(lines) + "\n")


def main():
    write("time_game",
          to_prop_panel() + [
              tap(LUCKY), "wait 0.5", "dump lucky.json",
              # The bomb costs more coins than a new player has: the coin store opens.
              tap(BOMB), "wait 0.5", "dump shortage.json", "shot shortage.png", tap(STORE_BACK), "wait 0.5",
              tap(START), "wait 0.5", "dump start.json", "shot start.png",
          ] + play("play", 47, shots=(20,)) + [
              "wait 3", "dump offer.json", "shot offer.png", tap(OFFER_CLOSE), "wait 0.1", "dump closed.json",
              "wait 6", "dump end.json", "shot end.png",
          ],
          "Time game from an empty save: mode select, prop panel with the lucky box and a coin shortage, "
          "fifty seconds of play, the offer closed, the end sequence and the settlement.")
    write("time_extend",
          to_prop_panel() + [tap(START), "wait 0.5", "dump start.json"] + play("play", 47) + [
              "wait 3", "dump offer.json", tap(OFFER_TIME), "wait 0.1", "dump extended.json",
              "shot extended.png", "wait 49.5", "dump before_second.json", "wait 1", "dump second_offer.json",
              "wait 5.2", "dump expired.json", "wait 6", "dump end.json",
          ],
          "Time game whose clock is extended once at the offer; the offer comes back at the second run-out "
          "and its bar runs out on its own.")
    write("time_bombs",
          to_prop_panel() + [tap(START), "wait 0.5"] + play("play", 47) + [
              "wait 3", "dump offer.json", tap(OFFER_BOMBS), "wait 0.1", "dump granted.json",
              "shot granted.png", "wait 0.6", "dump sequence.json", "wait 5", "dump end.json", "shot end.png",
          ],
          "Time game that takes the five super bombs at the offer: they go off one by one, then the "
          "settlement.")


if __name__ == "__main__":
    main()
