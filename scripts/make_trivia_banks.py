#!/usr/bin/env python3
"""Writes the trivia's question banks, assets/trivia/questions_english.json and
questions_spanish.json, from scripts/trivia/questions.py. Every quoted verse is read through
diatheke from the public-domain translations Debian ships (sword-text-web, sword-text-sparv),
so the banks quote them word for word. Run it after changing a question:

    python3 scripts/make_trivia_banks.py
"""
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "trivia"))
import questions  # noqa: E402
import verses  # noqa: E402

SPANISH_BOOKS = {
    "Genesis": "Génesis", "Exodus": "Éxodo", "Numbers": "Números", "Joshua": "Josué",
    "Judges": "Jueces", "Ruth": "Rut", "1 Samuel": "1 Samuel", "2 Samuel": "2 Samuel",
    "1 Kings": "1 Reyes", "2 Kings": "2 Reyes", "Esther": "Ester", "Job": "Job",
    "Psalms": "Salmos", "Proverbs": "Proverbios", "Ecclesiastes": "Eclesiastés",
    "Isaiah": "Isaías", "Daniel": "Daniel", "Jonah": "Jonás", "Matthew": "Mateo",
    "Mark": "Marcos", "Luke": "Lucas", "John": "Juan", "Acts": "Hechos",
    "1 Corinthians": "1 Corintios", "Galatians": "Gálatas", "Ephesians": "Efesios",
    "Hebrews": "Hebreos", "1 Peter": "1 Pedro", "2 Peter": "2 Pedro",
    "Revelation": "Apocalipsis",
}
ENGLISH_BOOKS = {"Psalms": "Psalm"}


def title(key, books):
    book, place = re.fullmatch(r"(.+) (\d+:\d+(?:-\d+)?)", key).groups()
    return f"{books.get(book, book)} {place}"


def entries():
    for e in questions.NOAH:
        yield ("noah",) + e
    yield from questions.BIBLE


def main():
    out_dir = os.path.join(HERE, "..", "assets", "trivia")
    os.makedirs(out_dir, exist_ok=True)
    banks = {"english": [], "spanish": []}
    for chapter, key, q_en, o_en, q_es, o_es, answer in entries():
        names = questions.CHAPTERS[chapter]
        for lang, q, opts, chapter_name, books in (
                ("english", q_en, o_en, names[0], ENGLISH_BOOKS),
                ("spanish", q_es, o_es, names[1], SPANISH_BOOKS)):
            banks[lang].append({
                "ChapterName": chapter_name,
                "question": q,
                "options": opts,
                "answer": answer,
                "RefTitle": title(key, books),
                "RefSentence": verses.read(verses.MODULES[lang], key),
                "verseKey": key,
            })
    for lang, bank in banks.items():
        doc = {
            "language": lang,
            "translation": verses.TRANSLATIONS[lang],
            "module": verses.MODULES[lang],
            "noahQuestions": len(questions.NOAH),
            "questions": bank,
        }
        path = os.path.join(out_dir, f"questions_{lang}.json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(doc, f, ensure_ascii=False, indent=1)
            f.write("\n")
        print(f"{path}: {len(bank)} questions")


if __name__ == "__main__":
    main()
