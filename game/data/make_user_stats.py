#!/usr/bin/env python3
"""Writes user_stats.csv: the genma-user stats by rank (26 users x 50 ranks).

Ranks 1 and 50 are the game's exact values. Ranks 2..49 are a reconstruction:
each stat rises linearly from its rank-1 to its rank-50 value, rounded down,
    value(rank) = first + floor((last - first) * (rank - 1) / 49)
so every stat is non-decreasing, stays in 1..26, and neighbouring ranks often
carry the same five stats. Replace the CSV with the game's own data to make the
decoded rank of a genma-user exact; the build picks it up unchanged.

Usage: make_user_stats.py [OUTPUT]   (default: user_stats.csv beside this script)
"""
import os
import sys

# user: (rank 1, rank 50), each attack defence magicAttack magicDefence speed
EXACT = {
    0: ((7, 8, 4, 6, 8), (24, 26, 15, 22, 22)),
    1: ((2, 1, 6, 6, 7), (9, 7, 22, 22, 21)),
    2: ((3, 5, 5, 5, 7), (12, 18, 18, 19, 21)),
    3: ((5, 4, 3, 4, 9), (19, 15, 13, 15, 23)),
    4: ((5, 6, 3, 5, 11), (18, 21, 10, 18, 25)),
    5: ((4, 4, 4, 4, 8), (15, 16, 16, 15, 22)),
    6: ((8, 7, 3, 5, 10), (26, 24, 12, 18, 24)),
    7: ((1, 5, 5, 5, 6), (6, 18, 19, 19, 20)),
    8: ((7, 8, 3, 7, 8), (25, 26, 13, 24, 22)),
    9: ((1, 2, 7, 8, 6), (7, 10, 24, 26, 20)),
    10: ((1, 3, 5, 4, 7), (7, 13, 18, 15, 21)),
    11: ((9, 8, 3, 7, 9), (26, 26, 12, 25, 23)),
    12: ((5, 3, 6, 5, 7), (19, 13, 21, 18, 21)),
    13: ((5, 5, 4, 4, 9), (19, 18, 15, 15, 23)),
    14: ((2, 3, 6, 4, 6), (10, 12, 21, 16, 20)),
    15: ((3, 2, 4, 2, 8), (12, 9, 16, 10, 22)),
    16: ((5, 4, 4, 3, 8), (19, 15, 16, 13, 22)),
    17: ((1, 3, 7, 3, 7), (6, 12, 24, 13, 21)),
    18: ((9, 7, 3, 7, 10), (26, 24, 13, 24, 24)),
    19: ((2, 4, 3, 4, 10), (9, 16, 12, 15, 24)),
    20: ((6, 3, 4, 5, 8), (22, 13, 15, 19, 22)),
    21: ((4, 3, 6, 3, 7), (16, 12, 21, 13, 21)),
    22: ((2, 1, 5, 1, 8), (9, 6, 18, 7, 22)),
    23: ((5, 3, 5, 2, 8), (19, 12, 19, 9, 22)),
    24: ((6, 5, 4, 3, 9), (21, 19, 15, 13, 23)),
    25: ((3, 3, 6, 3, 6), (12, 12, 22, 13, 20)),
}
RANKS = 50


def rows():
    for user in range(26):
        first, last = EXACT[user]
        for rank in range(1, RANKS + 1):
            stats = [a + (b - a) * (rank - 1) // (RANKS - 1) for a, b in zip(first, last)]
            assert all(1 <= v <= 26 for v in stats)
            yield [user, rank] + stats


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                              'user_stats.csv')
    with open(out, 'w', newline='\n') as f:
        f.write('user,rank,attack,defence,magicAttack,magicDefence,speed\n')
        for row in rows():
            f.write(','.join(str(v) for v in row) + '\n')


if __name__ == '__main__':
    main()
