#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into fuzz/seeds/<target>/.

The seeds are committed; run this again only after changing an input format, and commit the
result. Input formats are described at the top of each target's source.
"""
import pathlib
import random
import shutil

HERE = pathlib.Path(__file__).resolve().parent
SEEDS = HERE / "seeds"


def units(text):
    """UTF-16 code units, low byte first; lone surrogates are kept as they are."""
    return text.encode("utf-16-le", errors="surrogatepass")


def text_rules_seed(typed, expected, variation=0):
    split = len(units(typed)) // 2
    assert split < 256
    return bytes([variation, split]) + units(typed) + units(expected)


TEXT_RULES = {
    "lower_mixed": ("Integer", "integer"),
    "lower_capitals": ("INTEGER", "integer"),
    "lower_trailing_space": ("integer ", "integer"),
    "exact_assign": (":=", ":="),
    "exact_leading_space": (" :=", ":="),
    "exact_trailing_space": (":= ", ":="),
    "compact_declaration": ("Var X, I : Integer;", "varx,i:integer;"),
    "compact_no_semicolon": ("var x, i : integer", "varx,i:integer;"),
    "compact_only_spaces": ("   ", ""),
    "cyrillic_equal": ("конечная", "конечная"),
    "cyrillic_capital": ("Конечная", "конечная"),
    "cyrillic_spaced": ("Кон ечная", "конечная"),
    "cyrillic_lookalikes": ("\u0430\u0441\u0435\u043e\u0440\u0445", "aceopx"),
    "kelvin_alone": ("\u212a", "k"),
    "kelvin_in_word": ("\u212aey", "key"),
    "dotted_capital_i": ("\u0130nteger", "integer"),
    "full_width_i": ("\uff29nteger", "integer"),
    "lone_high_surrogate": ("do\ud800", "do"),
    "lone_low_surrogate": ("\udc00", "\udc00"),
    "reversed_pair": ("\udc00\ud800", "\ud800\udc00"),
    "surrogate_pair": ("a\ud83d\ude00", "a\ud83d\ude00"),
    "no_break_space": ("\u00a0x", "x"),
    "tab": ("\tX", "\tx"),
    "letter_borders": ("@AZ[`az{", "@az[`az{"),
    "nul_unit": ("x\u0000Y", "x\u0000y"),
    "last_unit": ("\uffff", "\uffff"),
    "both_empty": ("", ""),
    "typed_empty": ("", "a"),
    "expected_with_space": ("a b", "a b"),
    "combining_mark": ("E\u0301lse", "e\u0301lse"),
}

# The check-pass target's tables, as its source lists them.
LOCK_ORDER = [12, 13, 14, 15, 1, 3, 5, 20, 21, 22, 23]
PIECES = [
    "", " ", ":=", ":", "=", "1", "2",
    "x", "X", "a", "A", "b", "B", "a:=b",
    "A := B", "Integer", "integer", "INTEGER", "integer ", "Var X", "var",
    "x,", ", I", "i", " : ", ";", "varx,i:integer;",
    "конечная", "Конечная", "кон", "ечная", "begin", "BEGIN", "Begin ",
    "end", "End.", ".", "if", "IF", "\u212a", "\ud800",
    "\udc00", "\u00a0", "\t", "\u0130", "\u0445", "\u0430",
]
TYPE_PIECES, TYPE_ANSWER, PASS, TICK, TIME_OUT = 0, 1, 2, 4, 5
AS_IS, CAPITALS, SPACED, TRAILING_SPACE = 0, 1, 2, 3
ITEM_FIELDS = [[1], [12, 13, 14, 15], [3], [5], [20, 21, 22, 23]]


def typed(field, *pieces):
    return [TYPE_PIECES, LOCK_ORDER.index(field), len(pieces)] + [PIECES.index(p) for p in pieces]


def answer(field, variation=AS_IS):
    return [TYPE_ANSWER, LOCK_ORDER.index(field), variation]


def answer_item(item, variation=AS_IS):
    return [b for field in ITEM_FIELDS[item] for b in answer(field, variation)]


def events(*steps):
    return bytes(b for step in steps for b in (step if isinstance(step, list) else [step]))


CHECK_PASS = {
    "nothing": events(),
    "pass_on_empty_board": events(PASS, PASS),
    "one_field_item": events(answer(1), PASS),
    "one_field_item_twice": events(answer(1), PASS, PASS, PASS),
    "four_field_item": events(answer_item(1), PASS),
    "four_field_three_right": events(answer(12), answer(13), answer(14), typed(15, "2"), PASS,
                                     answer(15), PASS, PASS),
    "all_items": events(*[answer_item(i) for i in range(5)], PASS, PASS),
    "grade_gap_at_three": events(answer(1), PASS, answer(3), PASS, answer(5), PASS,
                                 answer_item(4), PASS),
    "count_two_then_four": events(answer(1), answer(3), PASS, answer(5), answer_item(1), PASS),
    "time_out_before_answers": events(TIME_OUT, answer(1), PASS),
    "answer_then_time_out": events(answer(1), answer(3), TIME_OUT, PASS, PASS),
    "counted_then_time_out": events(answer(1), PASS, TIME_OUT, PASS),
    "capitals_for_lower": events(answer(3, CAPITALS), answer(13, CAPITALS), PASS),
    "capitals_for_exact": events(answer(20, CAPITALS), answer(1, CAPITALS), PASS),
    "spaced_for_compact": events(answer(5, SPACED), answer(22, SPACED), PASS),
    "spaced_for_lower": events(answer(3, SPACED), answer(21, SPACED), PASS),
    "trailing_space": events(answer(1, TRAILING_SPACE), answer(3, TRAILING_SPACE),
                             answer(5, TRAILING_SPACE), PASS),
    "declaration_from_pieces": events(typed(5, "Var X", ", I", " : ", "Integer", ";"), PASS),
    "declaration_no_semicolon": events(typed(5, "Var X", ", I", " : ", "Integer"), PASS),
    "assign_spaced_compact": events(answer(12), answer(13), typed(14, "A := B"), answer(15),
                                    PASS),
    "kelvin_for_x": events(typed(13, "\u212a"), answer(12), answer(14), answer(15), PASS),
    "lone_surrogates": events(typed(1, ":=", "\ud800"), typed(3, "\udc00", "integer"), PASS),
    "cyrillic_capital": events(typed(20, "Конечная"), answer(21), answer(22), answer(23), PASS),
    "cyrillic_from_pieces": events(typed(20, "кон", "ечная"), answer(21), answer(22),
                                   answer(23), PASS),
    "lookalike_units": events(typed(13, "\u0445"), typed(3, "\u0130", "integer"), PASS),
    "no_break_space": events(typed(5, "varx,i:integer;", "\u00a0"), typed(1, "\t", ":="), PASS),
    "edit_after_lock": events(answer(1), PASS, typed(1, "x"), answer(1), PASS),
    "ticks_between_passes": events(TICK, answer(1), TICK, PASS, TICK, TICK, PASS),
    "a_minute_of_ticks": events(*([TICK] * 60), answer(3), PASS, TICK, PASS),
    "wrong_then_right": events(typed(3, "integer "), PASS, answer(3), PASS),
}


def random_seeds(count, length, rng):
    return {f"random_{i:02}": bytes(rng.randrange(256) for _ in range(length)) for i in range(count)}


def write(target, seeds):
    folder = SEEDS / target
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    for name, data in seeds.items():
        (folder / name).write_bytes(data)


def main():
    rng = random.Random(20240601)
    text_seeds = {name: text_rules_seed(t, e, i % 16)
                  for i, (name, (t, e)) in enumerate(TEXT_RULES.items())}
    text_seeds.update(random_seeds(6, 40, rng))
    write("fuzz_text_rules", text_seeds)
    pass_seeds = dict(CHECK_PASS)
    pass_seeds.update(random_seeds(6, 64, rng))
    write("fuzz_check_pass", pass_seeds)


if __name__ == "__main__":
    main()
