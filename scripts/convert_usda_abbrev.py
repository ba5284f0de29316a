#!/usr/bin/env python3
"""Writes data/abbrevgh.txt, the shipped nutrient table, and its captions
data/nutri.cap from the abbreviated file (ABBREV.txt) of the USDA National
Nutrient Database for Standard Reference.

ABBREV.txt holds one food a line: 51 fields separated by "^", texts between
"~", an empty field where the value is unknown. The table written holds one
food a line, 37 comma-separated fields, texts in double quotes and numbers
bare: code, description, the 30 nutrients of NUTRIENTS per 100 g (unknown
values 0), first measure grams and text, second measure grams and text,
refuse percentage. Lines end in CR LF and the text is Windows-1252.

A source line that cannot be read (a missing field, a number that is not one,
a text too long for its field) is reported with its line number and skipped.
Foods of DROPPED_GROUPS are left out so that the table stays within
MAX_FOODS; when it would not, nothing is written and the exit status is 1.
The written file is read back and checked before it replaces the old one.

Usage: scripts/convert_usda_abbrev.py ABBREV.txt [DATA_DIR]
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ENCODING = "cp1252"
NEWLINE = "\r\n"
MAX_FOODS = 7000
DESCRIPTION_WIDTH = 60
MEASURE_WIDTH = 120

SOURCE_COLUMNS = (
    "NDB_No", "Shrt_Desc", "Water", "Energ_Kcal", "Protein", "Lipid_Tot", "Ash", "Carbohydrt",
    "Fiber_TD", "Sugar_Tot", "Calcium", "Iron", "Magnesium", "Phosphorus", "Potassium", "Sodium",
    "Zinc", "Copper", "Manganese", "Selenium", "Vit_C", "Thiamin", "Riboflavin", "Niacin",
    "Panto_Acid", "Vit_B6", "Folate_Tot", "Folic_Acid", "Food_Folate", "Folate_DFE",
    "Choline_Tot", "Vit_B12", "Vit_A_IU", "Vit_A_RAE", "Retinol", "Alpha_Carot", "Beta_Carot",
    "Beta_Crypt", "Lycopene", "Lut+Zea", "Vit_E", "Vit_K", "FA_Sat", "FA_Mono", "FA_Poly",
    "Cholestrl", "GmWt_1", "GmWt_Desc1", "GmWt_2", "GmWt_Desc2", "Refuse_Pct")
TEXT_COLUMNS = {"NDB_No", "Shrt_Desc", "GmWt_Desc1", "GmWt_Desc2"}

# The 30 values in table order: caption, unit, source column. The program
# takes 3, 4 and 5 as protein, fat and carbohydrate, 1, 3, 4, 5 and 7 as the
# masses that make up a food, 2 as energy and 27 to 29 as the fat fractions;
# 6 to 11 print with the main nutrients, 12 to 26 after them.
NUTRIENTS = (
    ("Water", "g", "Water"),
    ("Energy", "kcal", "Energ_Kcal"),
    ("Protein", "g", "Protein"),
    ("Total fat", "g", "Lipid_Tot"),
    ("Carbohydrate", "g", "Carbohydrt"),
    ("Fibre", "g", "Fiber_TD"),
    ("Ash", "g", "Ash"),
    ("Sugars", "g", "Sugar_Tot"),
    ("Calcium", "mg", "Calcium"),
    ("Iron", "mg", "Iron"),
    ("Sodium", "mg", "Sodium"),
    ("Potassium", "mg", "Potassium"),
    ("Magnesium", "mg", "Magnesium"),
    ("Phosphorus", "mg", "Phosphorus"),
    ("Zinc", "mg", "Zinc"),
    ("Selenium", "mcg", "Selenium"),
    ("Vitamin C", "mg", "Vit_C"),
    ("Thiamin", "mg", "Thiamin"),
    ("Riboflavin", "mg", "Riboflavin"),
    ("Niacin", "mg", "Niacin"),
    ("Vitamin B6", "mg", "Vit_B6"),
    ("Folate", "mcg DFE", "Folate_DFE"),
    ("Vitamin B12", "mcg", "Vit_B12"),
    ("Vitamin A", "mcg RAE", "Vit_A_RAE"),
    ("Vitamin E", "mg", "Vit_E"),
    ("Vitamin K", "mcg", "Vit_K"),
    ("Saturated fat", "g", "FA_Sat"),
    ("Monounsaturated fat", "g", "FA_Mono"),
    ("Polyunsaturated fat", "g", "FA_Poly"),
    ("Cholesterol", "mg", "Cholestrl"),
)
HEAD_CAPTIONS = (("Code", ""), ("Description", ""))
TAIL_CAPTIONS = (("Measure 1 weight", "g"), ("Measure 1", ""), ("Measure 2 weight", "g"),
                 ("Measure 2", ""), ("Refuse", "%"))
FIXED_POSITIONS = {3: "Protein", 4: "Lipid_Tot", 5: "Carbohydrt"}

# Food groups, by the first two digits of the food's code, that a home cook
# needs least. Baby foods numbered outside their group's range are known by
# their description.
DROPPED_GROUPS = {
    "03": "Baby Foods",
    "21": "Fast Foods",
    "35": "American Indian/Alaska Native Foods",
    "36": "Restaurant Foods",
}
BABY_FOOD_PREFIX = "BABYFOOD"

TABLE_FIELDS = 2 + len(NUTRIENTS) + 5
TEXT_POSITIONS = {1: 5, 2: DESCRIPTION_WIDTH, 34: MEASURE_WIDTH, 36: MEASURE_WIDTH}
NUMBER = re.compile(r"\d+(\.\d+)?\Z")
SOURCE_NUMBER = re.compile(r"(\d+(\.\d*)?|\.\d+)\Z")
CODE = re.compile(r"\d{5}\Z")
TABLE_FIELD = re.compile(r'("[^"]*"|[^,"]*)(,|\Z)')


class LineError(Exception):
    pass


def source_text(field, column):
    if len(field) < 2 or not (field.startswith("~") and field.endswith("~")):
        raise LineError(f"{column} is not a text between ~ marks")
    return field[1:-1]


def source_number(field, column):
    if field == "":
        return "0"
    if not SOURCE_NUMBER.match(field):
        raise LineError(f"{column} is not a number: {field!r}")
    whole, _, fraction = field.partition(".")
    return (whole or "0") + ("." + fraction if fraction else "")


def clean_text(text, width, column):
    """Blanks closed up and no double quote, which would end the table's text
    field early: SR's inch mark becomes two single quotes while the text still
    fits its field, and is dropped where it would not."""
    text = " ".join(text.split())
    quoted = text.replace('"', "''")
    text = quoted if len(quoted) <= width else text.replace('"', "")
    if len(text) > width:
        raise LineError(f"{column} is longer than {width} characters")
    return text


def clean_measure(text, column):
    text = clean_text(text, MEASURE_WIDTH, column)
    # ".5 cup" reads as a quantity only with its leading zero.
    return "0" + text if text.startswith(".") else text


def parse_line(line):
    fields = line.split("^")
    if len(fields) != len(SOURCE_COLUMNS):
        raise LineError(f"{len(fields)} fields where {len(SOURCE_COLUMNS)} belong")
    row = {}
    for column, field in zip(SOURCE_COLUMNS, fields):
        row[column] = (source_text(field, column) if column in TEXT_COLUMNS else
                       source_number(field, column))
    if not CODE.match(row["NDB_No"]):
        raise LineError(f"NDB_No is not 5 digits: {row['NDB_No']!r}")
    row["Shrt_Desc"] = clean_text(row["Shrt_Desc"], DESCRIPTION_WIDTH, "Shrt_Desc")
    if not row["Shrt_Desc"]:
        raise LineError("Shrt_Desc is empty")
    row["GmWt_Desc1"] = clean_measure(row["GmWt_Desc1"], "GmWt_Desc1")
    row["GmWt_Desc2"] = clean_measure(row["GmWt_Desc2"], "GmWt_Desc2")
    return row


def decode_line(raw):
    try:
        return raw.decode(ENCODING).rstrip("\r\n")
    except UnicodeDecodeError as error:
        raise LineError(f"byte {raw[error.start]:#04x} is not Windows-1252 text") from None


def read_source(path):
    """The foods that could be read, and the number of lines skipped."""
    foods, skipped = [], 0
    with open(path, "rb") as source:
        for number, raw in enumerate(source, 1):
            try:
                line = decode_line(raw)
                if line.strip():
                    foods.append(parse_line(line))
            except LineError as error:
                print(f"{path}:{number}: {error}; line skipped", file=sys.stderr)
                skipped += 1
    return foods, skipped


def dropped_group(food):
    group = food["NDB_No"][:2]
    if group in DROPPED_GROUPS:
        return DROPPED_GROUPS[group]
    if food["Shrt_Desc"].upper().startswith(BABY_FOOD_PREFIX):
        return DROPPED_GROUPS["03"]
    return None


def quoted(text):
    return f'"{text}"'


def table_line(food):
    fields = [quoted(food["NDB_No"]), quoted(food["Shrt_Desc"])]
    fields += [food[column] for _, _, column in NUTRIENTS]
    fields += [food["GmWt_1"], quoted(food["GmWt_Desc1"]), food["GmWt_2"],
               quoted(food["GmWt_Desc2"]), food["Refuse_Pct"]]
    return ",".join(fields)


def caption_lines():
    captions = HEAD_CAPTIONS + tuple((c, u) for c, u, _ in NUTRIENTS) + TAIL_CAPTIONS
    return [f"{quoted(caption)},{quoted(unit)}" for caption, unit in captions]


def split_table_line(line):
    """The fields of a table line as written, quotes kept; None when the line
    is not quoted texts and bare numbers separated by commas."""
    fields, position = [], 0
    while True:
        match = TABLE_FIELD.match(line, position)
        if not match:
            return None
        fields.append(match.group(1))
        if not match.group(2):
            return fields if match.end() == len(line) else None
        position = match.end()


def line_problem(line):
    """What is wrong with one written table line, or None."""
    fields = split_table_line(line)
    if fields is None:
        return "fields are not quoted texts and bare numbers separated by commas"
    if len(fields) != TABLE_FIELDS:
        return f"{len(fields)} fields where {TABLE_FIELDS} belong"
    for position, field in enumerate(fields, 1):
        if position in TEXT_POSITIONS:
            if not (field.startswith('"') and field.endswith('"')):
                return f"field {position} is not a quoted text"
            if len(field) - 2 > TEXT_POSITIONS[position]:
                return f"field {position} is longer than {TEXT_POSITIONS[position]} characters"
        elif not NUMBER.match(field):
            return f"field {position} is not a number: {field!r}"
    if not CODE.match(fields[0].strip('"')):
        return "the code is not 5 digits"
    return None


def table_problems(content):
    """Everything wrong with the written table, as one text a problem."""
    problems = []
    if not content.endswith(NEWLINE):
        problems.append("the last line has no CR LF")
    lines = content.split(NEWLINE)[:-1]
    if any("\n" in line or "\r" in line for line in lines):
        problems.append("a line end other than CR LF")
    if len(lines) > MAX_FOODS:
        problems.append(f"{len(lines)} foods, more than {MAX_FOODS}")
    codes = set()
    for number, line in enumerate(lines, 1):
        problem = line_problem(line)
        if problem:
            problems.append(f"line {number}: {problem}")
            continue
        code = line[1:6]
        if code in codes:
            problems.append(f"line {number}: code {code} is there twice")
        codes.add(code)
    return problems


def check_fixed_positions():
    for position, column in FIXED_POSITIONS.items():
        if NUTRIENTS[position - 1][2] != column:
            sys.exit(f"nutrient {position} must be {column}")


def write_checked(path, lines, problems_of):
    """Writes the lines, reads them back and puts them in place only when
    problems_of finds nothing wrong with what was written."""
    temporary = path + ".tmp"
    with open(temporary, "wb") as out:
        out.write("".join(line + NEWLINE for line in lines).encode(ENCODING))
    with open(temporary, "rb") as written:
        problems = problems_of(written.read().decode(ENCODING))
    if problems:
        os.remove(temporary)
        for problem in problems[:20]:
            print(f"{path}: {problem}", file=sys.stderr)
        sys.exit(f"{path}: not written, {len(problems)} problem(s)")
    os.replace(temporary, path)


def caption_problems(content):
    lines = content.split(NEWLINE)[:-1]
    if len(lines) != TABLE_FIELDS:
        return [f"{len(lines)} captions where {TABLE_FIELDS} belong"]
    return [f"line {n}: not two quoted fields" for n, line in enumerate(lines, 1)
            if not re.fullmatch(r'"[^",]+","[^",]*"', line)]


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__.rsplit("Usage: ", 1)[1].strip())
    source = sys.argv[1]
    data = sys.argv[2] if len(sys.argv) == 3 else os.path.join(ROOT, "data")
    check_fixed_positions()

    foods, skipped = read_source(source)
    kept, dropped = [], {}
    for food in foods:
        group = dropped_group(food)
        if group:
            dropped[group] = dropped.get(group, 0) + 1
        else:
            kept.append(food)
    kept.sort(key=lambda food: food["NDB_No"])

    print(f"{source}: {len(foods)} foods read, {skipped} line(s) skipped")
    for group, count in sorted(dropped.items()):
        print(f"  dropped {count} foods of {group}")
    if len(kept) > MAX_FOODS:
        sys.exit(f"{len(kept)} foods would pass the limit of {MAX_FOODS}; nothing written")

    table = os.path.join(data, "abbrevgh.txt")
    write_checked(table, [table_line(food) for food in kept], table_problems)
    write_checked(os.path.join(data, "nutri.cap"), caption_lines(), caption_problems)
    print(f"{table}: {len(kept)} foods")


if __name__ == "__main__":
    main()
