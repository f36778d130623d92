#pragma once
// The books the benchmark measures, made in a folder of its own.
#include <QString>
#include <QtGlobal>

// A word planted at the end of the last section of each book, found nowhere else.
inline const char* const PlantedWord = "zyzzogeton";

// Runs make-sample-book (the sample, or with `wholeText` the whole King James text).
bool makeSampleBook(const QString& path, bool wholeText);

// A book of `copies` times the sections of `source` in its reading order: IDs unique, pages
// going on from one copy to the next (so they never fall).
void makeRepeatedBook(const QString& source, const QString& path, int copies);

// Appends the planted word to the last section.
void plantWordInLastSection(const QString& path);

// Facts about a book that the measures need.
struct BookFacts {
    qint64 sections = 0;
    qint64 lastId = 0;   // of the last section
    qint64 lastPage = 0; // of the last section
    qint64 firstRowid = 0;
    qint64 textBytes = 0; // the UTF-8 bytes of every body
};
BookFacts readBookFacts(const QString& path);
