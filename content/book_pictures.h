// Painters of the character list and the flower book (content/book_pictures.cpp); the templates
// that show them are in content/book_art.cpp.
#pragma once

#include <string>

#include "content/paint.h"

typedef struct _cairo cairo_t;

namespace bp::book_art {

// The flower colour of each battle kind (0 … 11 the pages, 12 the 48-figure battle).
paint::Rgb kindColor(int kind);

void paintListBoard(cairo_t* cr, double w, double h);  // the collection's board, 10.8 × 18
void paintListCell(cairo_t* cr, double w, double h);
void paintEmblem(cairo_t* cr, double w, double h);  // the 48-figure battle's medallion
void paintNamePlate(cairo_t* cr, double w, double h, const std::string& name, bool known);
void paintListHint(cairo_t* cr, double w, double h);

void paintWinIcon(cairo_t* cr, double w, double h, int kind);
void paintIndexPage(cairo_t* cr, double w, double h);  // the overview, 10.8 × 19.2
void paintBookPage(cairo_t* cr, double w, double h);   // an open book on a desk, 10.8 × 18
void paintTurnButton(cairo_t* cr, double w, double h, bool forward);
void paintReplantButton(cairo_t* cr, double w, double h);
void paintAdButton(cairo_t* cr, double w, double h);
void paintEmptyBookHint(cairo_t* cr, double w, double h);
void paintPricePlate(cairo_t* cr, double w, double h);  // behind a page's price

}  // namespace bp::book_art
