// The cairo peer: a page's distinct lines drawn with cairo on a PDF
// surface, Letter paper with quarter-inch margins.
//   cairo_pdf_lines LINES OUT.pdf
// Prints ms (from the lines read to the file written) and peak_MB.
#include "lines_file.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <chrono>

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const std::vector<peers::Line> lines = peers::ReadLines(argv[1]);
    if (lines.empty()) return 3;
    const auto t0 = std::chrono::steady_clock::now();
    cairo_surface_t* surface = cairo_pdf_surface_create(argv[2], 612, 792);
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, 18, 18);
    cairo_scale(cr, 1 / 20.0, 1 / 20.0);  // twips
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    int width = -1, style = -1;
    std::uint32_t color = ~0u;
    for (const peers::Line& l : lines) {
        if (l.width != width || l.style != style || l.color != color) {
            width = l.width, style = l.style, color = l.color;
            cairo_set_source_rgb(cr, (color & 0xff) / 255.0, ((color >> 8) & 0xff) / 255.0, ((color >> 16) & 0xff) / 255.0);
            cairo_set_line_width(cr, width * 1440.0 / 600);
            const double dash[] = {2 * 1440 / 25.4, 1440 / 25.4};
            cairo_set_dash(cr, dash, style == 1 ? 2 : 0, 0);
        }
        cairo_move_to(cr, l.x1, l.y1);
        cairo_line_to(cr, l.style == 2 ? l.x1 : l.x2, l.style == 2 ? l.y1 : l.y2);
        cairo_stroke(cr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("ms=%f\npeak_MB=%f\n", ms, peers::PeakMegabytes());
    return 0;
}
