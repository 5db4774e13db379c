<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Activities</name>
        <message>
            <source>Multiplication Table and Squares</source>
            <translation>Einmaleins und Quadrate</translation>
        </message>
        <message>
            <source>Triangles</source>
            <translation>Dreiecke</translation>
        </message>
        <message>
            <source>Hexagons</source>
            <translation>Sechsecke</translation>
        </message>
        <message>
            <source>Parabola</source>
            <translation>Parabel</translation>
        </message>
        <message>
            <source>RhombusCube Template</source>
            <translation>Netz: Rhomboeder</translation>
        </message>
        <message>
            <source>Folding Half Cube Template</source>
            <translation>Netz: faltbarer Halbwürfel</translation>
        </message>
        <message>
            <source>Rhombus Dodecahedron Template</source>
            <translation>Netz: Rhomben-Dodekaeder</translation>
        </message>
        <message>
            <source>Great Dodecagon Template</source>
            <translation>Netz: Großes Dodekaeder</translation>
        </message>
        <message>
            <source>Centered Squares</source>
            <translation>Zentrierte Quadrate</translation>
        </message>
        <message>
            <source>String Art</source>
            <translation>Fadengrafik</translation>
        </message>
        <message>
            <source>String Art 2</source>
            <translation>Fadengrafik 2</translation>
        </message>
        <message>
            <source>Explode It</source>
            <translation>Explodieren</translation>
        </message>
        <message>
            <source>Pyramid = 1/6 Cube</source>
            <translation>Pyramide = 1/6 Würfel</translation>
        </message>
    </context>
    <context>
        <name>CalibrationBox</name>
        <message>
            <source>Calibrate with the Ruler Page</source>
            <translation>Mit der Linealseite kalibrieren</translation>
        </message>
        <message>
            <source>The ruler page has gone to the printer "%1", printed as drawn. Measure its 10 cm square (or its 5 in square) across and down with a ruler of your own, and type what you measured, in cm, mm or in ("9.8 cm", "98 mm", "4 15/16 in"). Pages sent to this printer are then scaled to come out at true size; PDF files stay exact.</source>
            <translation>Die Linealseite ist an den Drucker „%1“ gegangen, ungeändert gedruckt. Messen Sie ihr 10-cm-Quadrat (oder ihr 5-Zoll-Quadrat) in der Breite und in der Höhe mit einem eigenen Lineal nach und geben Sie ein, was Sie gemessen haben, in cm, mm oder Zoll („9,8 cm“, „98 mm“, „4 15/16 in“). Seiten an diesen Drucker werden dann so skaliert, dass sie in Originalgröße herauskommen; PDF-Dateien bleiben exakt.</translation>
        </message>
        <message>
            <source>&amp;Across:</source>
            <translation>&amp;Breite:</translation>
        </message>
        <message>
            <source>&amp;Down:</source>
            <translation>&amp;Höhe:</translation>
        </message>
        <message>
            <source>measure across</source>
            <translation>Breitenmaß</translation>
        </message>
        <message>
            <source>measure down</source>
            <translation>Höhenmaß</translation>
        </message>
        <message>
            <source>Calibrate</source>
            <translation>Kalibrieren</translation>
        </message>
    </context>
    <context>
        <name>CopiesQuestion</name>
        <message>
            <source>Print %1 copies of "%2" on %3?</source>
            <translation>%1 Kopien von „%2“ auf %3 drucken?</translation>
        </message>
        <message>
            <source>&amp;Don't ask again until the program is restarted</source>
            <translation>&amp;Nicht mehr fragen, bis das Programm neu startet</translation>
        </message>
        <message>
            <source>&amp;Print</source>
            <translation>&amp;Drucken</translation>
        </message>
        <message>
            <source>Print &amp;1 Copy</source>
            <translation>&amp;1 Kopie drucken</translation>
        </message>
    </context>
    <context>
        <name>Messages</name>
        <message>
            <source>Invalid property value: a line width must be from 1 to 32767</source>
            <translation>Ungültiger Eigenschaftswert: Eine Linienbreite muss zwischen 1 und 32767 liegen</translation>
        </message>
        <message>
            <source>Invalid property value: a line style must be 0 (solid) or 1 (dashed)</source>
            <translation>Ungültiger Eigenschaftswert: Ein Linienstil muss 0 (durchgezogen) oder 1 (gestrichelt) sein</translation>
        </message>
        <message>
            <source>Invalid property value: the orientation must be 1 or 2</source>
            <translation>Ungültiger Eigenschaftswert: Die Ausrichtung muss 1 oder 2 sein</translation>
        </message>
        <message>
            <source>an empty field</source>
            <translation>ein leeres Feld</translation>
        </message>
        <message>
            <source>The %1 must be a number of inches or a length with its unit, such as 1.5, 1 1/2, 4 cm or 30 mm, not %2.</source>
            <translation>Der Wert für „%1“ muss eine Zahl in Zoll oder eine Länge mit Einheit sein, etwa 1,5; 1 1/2; 4 cm oder 30 mm, nicht %2.</translation>
        </message>
        <message>
            <source>The %1 must be a number such as %2, not %3.</source>
            <translation>Der Wert für „%1“ muss eine Zahl wie %2 sein, nicht %3.</translation>
        </message>
        <message>
            <source>The %1 must be %2, not %3.</source>
            <translation>Der Wert für „%1“ muss %2 sein, nicht %3.</translation>
        </message>
        <message>
            <source>cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>mm</source>
            <translation>mm</translation>
        </message>
        <message>
            <source>inches</source>
            <translation>Zoll</translation>
        </message>
        <message>
            <source>inch</source>
            <translation>Zoll</translation>
        </message>
        <message>
            <source>in</source>
            <translation>Zoll</translation>
        </message>
        <message>
            <source>from %1 to %2</source>
            <translation>von %1 bis %2</translation>
        </message>
        <message>
            <source>a whole number of points such as 2</source>
            <translation>eine ganze Zahl von Punkten wie 2</translation>
        </message>
        <message>
            <source>The %1 must be at least %2%3, not %4.</source>
            <translation>Der Wert für „%1“ muss mindestens %2%3 betragen, nicht %4.</translation>
        </message>
        <message>
            <source>A %1 of %2%3 %4. The smallest %1 that works%5 is %6.</source>
            <translation>Ein Wert von %2 für „%1“%3 %4. Der kleinste Wert für „%1“%5, der passt, ist %6.</translation>
        </message>
        <message>
            <source>A %1 of %2 does not fit this paper%3. The largest %1 %4%5 is %6.</source>
            <translation>Ein Wert von %2 für „%1“%3 passt nicht auf dieses Papier. Der größte Wert für „%1“%5, %4, ist %6.</translation>
        </message>
        <message>
            <source>thickness</source>
            <translation>Strichstärke</translation>
        </message>
        <message>
            <source>The thickness must be from %1 to 32767 (only its whole part counts), not %2.</source>
            <translation>Die Strichstärke muss zwischen %1 und 32767 liegen (nur der ganzzahlige Teil zählt), nicht %2.</translation>
        </message>
        <message>
            <source>takes too many lines for one page</source>
            <translation>ergibt zu viele Linien für eine Seite</translation>
        </message>
        <message>
            <source>that works</source>
            <translation>der passt</translation>
        </message>
        <message>
            <source>Overflow</source>
            <translation>Überlauf</translation>
        </message>
        <message>
            <source>Division by zero</source>
            <translation>Division durch null</translation>
        </message>
        <message>
            <source>Type mismatch</source>
            <translation>Typen unverträglich</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Drucker</translation>
        </message>
        <message>
            <source>Path/File access error: %1 (%2)</source>
            <translation>Fehler beim Zugriff auf Pfad/Datei: %1 (%2)</translation>
        </message>
        <message>
            <source>not a regular file</source>
            <translation>keine gewöhnliche Datei</translation>
        </message>
        <message>
            <source>larger than %1 bytes</source>
            <translation>größer als %1 Byte</translation>
        </message>
        <message>
            <source>Bad file name or number</source>
            <translation>Dateiname oder -nummer falsch</translation>
        </message>
        <message>
            <source>File not found: %1</source>
            <translation>Datei nicht gefunden: %1</translation>
        </message>
        <message>
            <source>Device I/O error: %1 (%2)</source>
            <translation>Ein-/Ausgabefehler des Geräts: %1 (%2)</translation>
        </message>
        <message>
            <source>Bad file mode</source>
            <translation>Falscher Dateimodus</translation>
        </message>
        <message>
            <source>Device I/O error: %1</source>
            <translation>Ein-/Ausgabefehler des Geräts: %1</translation>
        </message>
        <message>
            <source>Input past end of file</source>
            <translation>Lesen über das Dateiende hinaus</translation>
        </message>
        <message>
            <source>Line thick</source>
            <translation>Strichstärke</translation>
        </message>
        <message>
            <source>width</source>
            <translation>Breite</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Breite</translation>
        </message>
        <message>
            <source>height</source>
            <translation>Höhe</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Höhe</translation>
        </message>
        <message>
            <source>The width must be at most %1, not %2.</source>
            <translation>Die Breite darf höchstens %1 sein, nicht %2.</translation>
        </message>
        <message>
            <source>The width must be at least %1, not %2.</source>
            <translation>Die Breite muss mindestens %1 sein, nicht %2.</translation>
        </message>
        <message>
            <source> with a %1 of %2</source>
            <translation> bei einer %1 von %2</translation>
        </message>
        <message>
            <source>gives too many cells for this page</source>
            <translation>ergibt zu viele Zellen für diese Seite</translation>
        </message>
        <message>
            <source>No cells of this size fit this paper; try a width and height of 0.5 inch.</source>
            <translation>Zellen dieser Größe passen nicht auf dieses Papier; versuchen Sie 0,5 Zoll als Breite und Höhe.</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>Strichstärke</translation>
        </message>
        <message>
            <source>length</source>
            <translation>Länge</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>Länge</translation>
        </message>
        <message>
            <source>The length must be %1 for %2, not %3.</source>
            <translation>Die Länge muss für %2 %1 betragen, nicht %3.</translation>
        </message>
        <message>
            <source>scaling factor</source>
            <translation>Streckfaktor</translation>
        </message>
        <message>
            <source>Scaling Factor</source>
            <translation>Streckfaktor</translation>
        </message>
        <message>
            <source>No length gives a honeycomb on this paper.</source>
            <translation>Keine Länge ergibt auf diesem Papier ein Wabenmuster.</translation>
        </message>
        <message>
            <source>Hexagon grid, %1</source>
            <translation>Sechseckgitter, %1</translation>
        </message>
        <message>
            <source>a target</source>
            <translation>eine Zielscheibe</translation>
        </message>
        <message>
            <source>Hexagon target, %1, scale %2</source>
            <translation>Sechseck-Zielscheibe, %1, Faktor %2</translation>
        </message>
        <message>
            <source>hexagons inscribed on an edge</source>
            <translation>auf einer Kante einbeschriebene Sechsecke</translation>
        </message>
        <message>
            <source>Inscribed hexagons, %1, scale %2</source>
            <translation>Einbeschriebene Sechsecke, %1, Faktor %2</translation>
        </message>
        <message>
            <source>coefficient a</source>
            <translation>Koeffizient a</translation>
        </message>
        <message>
            <source>1, 0.5, 1/2 or -2</source>
            <translation>1; 0,5; 1/2 oder -2</translation>
        </message>
        <message>
            <source>The thickness must be at most 32767 (only its whole part counts; under 2 it is drawn as 2), not %1.</source>
            <translation>Die Strichstärke darf höchstens 32767 sein (nur der ganzzahlige Teil zählt; unter 2 wird 2 gezeichnet), nicht %1.</translation>
        </message>
        <message>
            <source>Parabola, y = %1x^2</source>
            <translation>Parabel, y = %1x^2</translation>
        </message>
        <message>
            <source>y = %1x^2</source>
            <translation>y = %1x^2</translation>
        </message>
        <message>
            <source>Puzzle pieces</source>
            <translation>Puzzleteile</translation>
        </message>
        <message>
            <source>The printer's printable area, %1 x %2 in, is too small for the ruler page, which needs %3 x %4 in.</source>
            <translation>Der Druckbereich des Druckers, %1 × %2 Zoll, ist zu klein für die Linealseite, die %3 × %4 Zoll braucht.</translation>
        </message>
        <message>
            <source>Ruler Page</source>
            <translation>Linealseite</translation>
        </message>
        <message>
            <source>Ruler page</source>
            <translation>Linealseite</translation>
        </message>
        <message>
            <source>Grid Pages: does this printer print at true size?</source>
            <translation>Grid Pages: Druckt dieser Drucker in Originalgröße?</translation>
        </message>
        <message>
            <source>5 in</source>
            <translation>5 Zoll</translation>
        </message>
        <message>
            <source>10 cm</source>
            <translation>10 cm</translation>
        </message>
        <message>
            <source>Measure the rulers and the squares with a ruler of your own: the large square is 5 in</source>
            <translation>Messen Sie Lineale und Quadrate mit einem eigenen Lineal nach: Das große Quadrat hat 5 Zoll</translation>
        </message>
        <message>
            <source>(12.7 cm) on each side, the small one 10 cm (3.94 in). If they are off, the printer or its</source>
            <translation>(12,7 cm) Seitenlänge, das kleine 10 cm (3,94 Zoll). Weichen sie ab, skaliert der Drucker</translation>
        </message>
        <message>
            <source>driver scales the pages: turn off "fit to page" or "scale to fit" in its settings, and print</source>
            <translation>oder sein Treiber die Seiten: Schalten Sie dort „An Seite anpassen“ bzw. „Skalieren“ aus</translation>
        </message>
        <message>
            <source>this page again.</source>
            <translation>und drucken Sie diese Seite erneut.</translation>
        </message>
        <message>
            <source>The products of the table pass 32767</source>
            <translation>Die Produkte der Tafel übersteigen 32767</translation>
        </message>
        <message>
            <source>Name this chart: </source>
            <translation>Gib dieser Tafel einen Namen: </translation>
        </message>
        <message>
            <source>Multiplication table, %1</source>
            <translation>Einmaleins, %1</translation>
        </message>
        <message>
            <source>Square grid, %1</source>
            <translation>Quadratgitter, %1</translation>
        </message>
        <message>
            <source>Centred squares, %1</source>
            <translation>Zentrierte Quadrate, %1</translation>
        </message>
        <message>
            <source>1 degree</source>
            <translation>1 Grad</translation>
        </message>
        <message>
            <source>%1 degrees</source>
            <translation>%1 Grad</translation>
        </message>
        <message>
            <source>angle</source>
            <translation>Winkel</translation>
        </message>
        <message>
            <source>a number of degrees such as 60</source>
            <translation>eine Gradzahl wie 60</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Winkel</translation>
        </message>
        <message>
            <source>The angle must be from 1 to 89 degrees (only its whole part counts), not %1.</source>
            <translation>Der Winkel muss zwischen 1 und 89 Grad liegen (nur der ganzzahlige Teil zählt), nicht %1.</translation>
        </message>
        <message>
            <source>at most %1 degrees</source>
            <translation>höchstens %1 Grad</translation>
        </message>
        <message>
            <source>from %1 to %2 degrees</source>
            <translation>von %1 bis %2 Grad</translation>
        </message>
        <message>
            <source>An %1 side at %2 does not fit on the page: make the length at most %3 %4 or the angle %5.</source>
            <translation>Eine Seite von %1 bei %2 passt nicht aufs Blatt: Wählen Sie als Länge höchstens %3 %4 oder als Winkel %5.</translation>
        </message>
        <message>
            <source>A %1 side at %2 does not fit on the page: make the length at most %3 %4 or the angle %5.</source>
            <translation>Eine Seite von %1 bei %2 passt nicht aufs Blatt: Wählen Sie als Länge höchstens %3 %4 oder als Winkel %5.</translation>
        </message>
        <message>
            <source>Length and Angle</source>
            <translation>Länge und Winkel</translation>
        </message>
        <message>
            <source>The angle must be from %1 to %2 degrees for a length of %3, not %4.</source>
            <translation>Bei einer Länge von %3 muss der Winkel zwischen %1 und %2 Grad liegen, nicht %4.</translation>
        </message>
        <message>
            <source> at %1</source>
            <translation> bei %1</translation>
        </message>
        <message>
            <source> at this angle</source>
            <translation> bei diesem Winkel</translation>
        </message>
        <message>
            <source>No length gives a page at %1.</source>
            <translation>Keine Länge ergibt eine Seite bei %1.</translation>
        </message>
        <message>
            <source>No length gives a page at %1 on this paper.</source>
            <translation>Keine Länge ergibt bei %1 eine Seite auf diesem Papier.</translation>
        </message>
        <message>
            <source>Triangle grid, %1, %2 degrees</source>
            <translation>Dreiecksgitter, %1, %2 Grad</translation>
        </message>
        <message>
            <source>Great dodecahedron template</source>
            <translation>Netz Großes Dodekaeder</translation>
        </message>
        <message>
            <source>Half cube template</source>
            <translation>Netz Halbwürfel</translation>
        </message>
        <message>
            <source>One-sixth cube pyramid template</source>
            <translation>Netz Sechstelwürfel-Pyramide</translation>
        </message>
        <message>
            <source>Rhombi-cube template</source>
            <translation>Netz Rhomboeder</translation>
        </message>
        <message>
            <source>Rhombic dodecahedron template</source>
            <translation>Netz Rhombendodekaeder</translation>
        </message>
        <message>
            <source>Print It still prints any side that fits the paper.</source>
            <translation>„Drucken“ druckt trotzdem jede Seitenlänge, die aufs Papier passt.</translation>
        </message>
        <message>
            <source>Type a side length such as 1.5 (inches), 4 cm or 30 mm.</source>
            <translation>Geben Sie eine Seitenlänge wie 1,5 (Zoll), 4 cm oder 30 mm ein.</translation>
        </message>
        <message>
            <source>Type a side length of at least %1.</source>
            <translation>Geben Sie eine Seitenlänge von mindestens %1 ein.</translation>
        </message>
        <message>
            <source>A side of %1 is too small to show here.</source>
            <translation>Eine Seite von %1 ist zu klein, um sie hier zu zeigen.</translation>
        </message>
        <message>
            <source>Print It tells the smallest side the page can take.</source>
            <translation>„Drucken“ nennt die kleinste Seitenlänge, die die Seite erlaubt.</translation>
        </message>
        <message>
            <source>A side of %1 is too large to show here.</source>
            <translation>Eine Seite von %1 ist zu groß, um sie hier zu zeigen.</translation>
        </message>
        <message>
            <source>Side Length</source>
            <translation>Seitenlänge</translation>
        </message>
        <message>
            <source>side length</source>
            <translation>Seitenlänge</translation>
        </message>
        <message>
            <source>that prints a whole net on it</source>
            <translation>der ein ganzes Netz darauf druckt</translation>
        </message>
        <message>
            <source>No side length prints a whole net on this paper.</source>
            <translation>Keine Seitenlänge ergibt ein ganzes Netz auf diesem Papier.</translation>
        </message>
        <message>
            <source>%1, %2</source>
            <translation>%1, %2</translation>
        </message>
        <message>
            <source>The %1 is empty: %2.</source>
            <translation>Das Feld „%1“ ist leer: %2.</translation>
        </message>
        <message>
            <source>"%1" can not be used for the %2: %3.</source>
            <translation>„%1“ geht nicht für „%2“: %3.</translation>
        </message>
        <message>
            <source>type a distance such as 0.5 or 1/2 (inches), 1 cm or 12 mm</source>
            <translation>Geben Sie einen Abstand wie 0,5 oder 1/2 (Zoll), 1 cm oder 12 mm ein</translation>
        </message>
        <message>
            <source>distance between tics</source>
            <translation>Abstand der Teilstriche</translation>
        </message>
        <message>
            <source>type a distance %1</source>
            <translation>Geben Sie einen Abstand %1 ein</translation>
        </message>
        <message>
            <source>Distance</source>
            <translation>Abstand</translation>
        </message>
        <message>
            <source>The fill-in colour needs a distance of at least %1 %2 (at most %3 tics); "%4" gives %5 tics, so the strings are drawn without the colour.</source>
            <translation>Die Füllfarbe braucht einen Abstand von mindestens %1 %2 (höchstens %3 Teilstriche); „%4“ ergibt %5 Teilstriche, daher werden die Fäden ohne Farbe gezeichnet.</translation>
        </message>
        <message>
            <source>Stick curves, %1 degrees, %2 %3</source>
            <translation>Fadenbild, %1 Grad, %2 %3</translation>
        </message>
        <message>
            <source>MultiDrawing1 draws the angles 10, 20, ... up to the typed angle, which can be at most 170 degrees</source>
            <translation>Mehrfachbild1 zeichnet die Winkel 10, 20, ... bis zum eingegebenen Winkel, der höchstens 170 Grad sein darf</translation>
        </message>
        <message>
            <source>Angle Error</source>
            <translation>Fehler beim Winkel</translation>
        </message>
        <message>
            <source>MultiDrawing1 takes a distance from %1 to %2</source>
            <translation>Mehrfachbild1 nimmt einen Abstand von %1 bis %2</translation>
        </message>
        <message>
            <source>You must enter an angle &gt;10 and &lt; 170</source>
            <translation>Geben Sie einen Winkel &gt; 10 und &lt; 170 ein</translation>
        </message>
        <message>
            <source>a number of degrees such as 54</source>
            <translation>eine Gradzahl wie 54</translation>
        </message>
        <message>
            <source>%1; the angle box is empty.</source>
            <translation>%1; das Winkelfeld ist leer.</translation>
        </message>
        <message>
            <source>%1; "%2" is not such an angle.</source>
            <translation>%1; „%2“ ist kein solcher Winkel.</translation>
        </message>
        <message>
            <source>Subscript out of range</source>
            <translation>Index außerhalb des gültigen Bereichs</translation>
        </message>
        <message>
            <source>String art, %1 tics</source>
            <translation>Fadengrafik, %1 Teilstriche</translation>
        </message>
        <message>
            <source>Steps must be a whole number such as 10, not %1.</source>
            <translation>„Schritte“ muss eine ganze Zahl wie 10 sein, nicht %1.</translation>
        </message>
        <message>
            <source>The interval must be a whole number of thousandths of seconds such as 500, not %1. The timer keeps its interval of %2.</source>
            <translation>Das Intervall muss eine ganze Zahl von Millisekunden wie 500 sein, nicht %1. Der Zeitgeber behält sein Intervall von %2.</translation>
        </message>
        <message>
            <source>%1 files (*.%2)</source>
            <translation>%1-Dateien (*.%2)</translation>
        </message>
        <message>
            <source>Run-time error: %1</source>
            <translation>Laufzeitfehler: %1</translation>
        </message>
        <message>
            <source>Out of memory: the command needed more memory than there is, and was stopped.</source>
            <translation>Kein Speicher mehr: Der Befehl brauchte mehr Speicher als vorhanden und wurde abgebrochen.</translation>
        </message>
        <message>
            <source>Run-time error: an unexpected fault stopped the command.</source>
            <translation>Laufzeitfehler: Ein unerwarteter Fehler hat den Befehl abgebrochen.</translation>
        </message>
        <message>
            <source>Invalid property value: a timer interval must be from 0 to 65535</source>
            <translation>Ungültiger Eigenschaftswert: Ein Zeitgeberintervall muss zwischen 0 und 65535 liegen</translation>
        </message>
        <message>
            <source>The number of tics on each line is empty: type a whole number such as 15.</source>
            <translation>Das Feld für die Teilstriche je Linie ist leer: Geben Sie eine ganze Zahl wie 15 ein.</translation>
        </message>
        <message>
            <source>number of tics on each line</source>
            <translation>Anzahl der Teilstriche je Linie</translation>
        </message>
        <message>
            <source>a whole number such as 15</source>
            <translation>eine ganze Zahl wie 15</translation>
        </message>
        <message>
            <source>File: %1 could not be saved: %2.</source>
            <translation>Datei: %1 konnte nicht gespeichert werden: %2.</translation>
        </message>
        <message>
            <source>"%1"</source>
            <translation>„%1“</translation>
        </message>
        <message>
            <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
            <translation>weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</translation>
        </message>
        <message>
            <source>the X display %1 does not answer</source>
            <translation>der X-Bildschirm %1 antwortet nicht</translation>
        </message>
        <message>
            <source>the X display answers, but Qt's X11 support (package libqt6gui6) is missing</source>
            <translation>der X-Bildschirm antwortet, aber Qts X11-Unterstützung (Paket libqt6gui6) fehlt</translation>
        </message>
        <message>
            <source>the Wayland display %1 does not answer</source>
            <translation>der Wayland-Bildschirm %1 antwortet nicht</translation>
        </message>
        <message>
            <source>the Wayland display answers, but Qt's Wayland support (package qt6-wayland) is not installed</source>
            <translation>der Wayland-Bildschirm antwortet, aber Qts Wayland-Unterstützung (Paket qt6-wayland) ist nicht installiert</translation>
        </message>
        <message>
            <source>QT_QPA_PLATFORM is %1, and %2</source>
            <translation>QT_QPA_PLATFORM ist %1, und %2</translation>
        </message>
        <message>
            <source>no display (%1); Grid Pages opens windows and needs a desktop session.</source>
            <translation>kein Bildschirm (%1); Grid Pages öffnet Fenster und braucht eine Desktop-Sitzung.</translation>
        </message>
        <message>
            <source>; its old content could not be put back (%1)</source>
            <translation>; der alte Inhalt konnte nicht wiederhergestellt werden (%1)</translation>
        </message>
        <message>
            <source>Prick each hole. Stitch 1 to 1, 2 to 2, ... The curve appears where the threads cross.</source>
            <translation>Stich jedes Loch vor. Verbinde 1 mit 1, 2 mit 2, ... Die Kurve erscheint, wo sich die Fäden kreuzen.</translation>
        </message>
        <message>
            <source>%1 x %2 in</source>
            <translation>%1 × %2 Zoll</translation>
        </message>
        <message>
            <source>A stitch card needs holes at least %1 apart, so %2 is too small a distance between tics.</source>
            <translation>Eine Stickkarte braucht Löcher mit mindestens %1 Abstand, also ist %2 ein zu kleiner Abstand der Teilstriche.</translation>
        </message>
        <message>
            <source>At a distance between tics of %1 the arms hold fewer than 3 holes each; a stitch card needs 3 or more: type a distance of at most %2.</source>
            <translation>Bei einem Abstand der Teilstriche von %1 haben die Schenkel weniger als 3 Löcher; eine Stickkarte braucht 3 oder mehr: Geben Sie einen Abstand von höchstens %2 ein.</translation>
        </message>
        <message>
            <source>The holes are too close together for numbers, so the card has none.
Numbers need a distance between tics of at least %1.</source>
            <translation>Die Löcher liegen zu dicht für Zahlen, also hat die Karte keine.
Zahlen brauchen einen Abstand der Teilstriche von mindestens %1.</translation>
        </message>
        <message>
            <source>The holes are too close together for numbers, so the card has none.</source>
            <translation>Die Löcher liegen zu dicht für Zahlen, also hat die Karte keine.</translation>
        </message>
        <message>
            <source>At a distance between tics of %1 the stitch card is %2, larger than the printable area of %3: type a smaller distance.</source>
            <translation>Bei einem Abstand der Teilstriche von %1 ist die Stickkarte %2 groß, größer als der Druckbereich von %3: Geben Sie einen kleineren Abstand ein.</translation>
        </message>
        <message>
            <source>Stitch card, %1 degrees, %2 %3</source>
            <translation>Stickkarte, %1 Grad, %2 %3</translation>
        </message>
        <message>
            <source>A stitch card needs 3 or more holes on each side, so the number of tics on each line must be 2 or more.</source>
            <translation>Eine Stickkarte braucht 3 oder mehr Löcher auf jeder Seite, also muss die Anzahl der Teilstriche je Linie 2 oder mehr sein.</translation>
        </message>
        <message>
            <source>With %1 tics on each line the holes of the drawing's shortest side are less than %2 apart, too close to prick: type at most %3 tics for a stitch card.</source>
            <translation>Bei %1 Teilstrichen je Linie liegen die Löcher der kürzesten Seite der Zeichnung weniger als %2 auseinander, zu dicht zum Vorstechen: Geben Sie für eine Stickkarte höchstens %3 Teilstriche ein.</translation>
        </message>
        <message>
            <source>The drawing has a side too short for 3 holes %1 apart, so it gives no stitch card.</source>
            <translation>Die Zeichnung hat eine Seite, die für 3 Löcher im Abstand %1 zu kurz ist, also ergibt sie keine Stickkarte.</translation>
        </message>
        <message>
            <source>The holes are too close together for numbers, so the card has none.
Numbers need %1 tics on each line or fewer.</source>
            <translation>Die Löcher liegen zu dicht für Zahlen, also hat die Karte keine.
Zahlen brauchen %1 Teilstriche je Linie oder weniger.</translation>
        </message>
        <message>
            <source>With %1 tics on each line the stitch card has too many holes for one page: type fewer tics.</source>
            <translation>Bei %1 Teilstrichen je Linie hat die Stickkarte zu viele Löcher für eine Seite: Geben Sie weniger Teilstriche ein.</translation>
        </message>
        <message>
            <source>The stitch card of this drawing is %1, larger than the printable area of %2.</source>
            <translation>Die Stickkarte dieser Zeichnung ist %1 groß, größer als der Druckbereich von %2.</translation>
        </message>
        <message>
            <source>Stitch card, %1 tics</source>
            <translation>Stickkarte, %1 Teilstriche</translation>
        </message>
        <message>
            <source>Print a Stitch &amp;Card</source>
            <translation>Stick&amp;karte drucken</translation>
        </message>
        <message>
            <source>the Stitch Card</source>
            <translation>Stickkarte</translation>
        </message>
        <message>
            <source>Number of tics</source>
            <translation>Anzahl der Teilstriche</translation>
        </message>
        <message>
            <source>You may not print a shape with less than three points</source>
            <translation>Eine Figur mit weniger als drei Punkten kann nicht gedruckt werden</translation>
        </message>
        <message>
            <source>Need More Points</source>
            <translation>Mehr Punkte nötig</translation>
        </message>
    </context>
    <context>
        <name>PagePreview</name>
        <message>
            <source>"Print" saves it as a PDF file in the folder "%1".</source>
            <translation>„Drucken“ speichert sie als PDF-Datei im Ordner „%1“.</translation>
        </message>
        <message>
            <source>"Print" sends it to the printer "%1", %2.</source>
            <translation>„Drucken“ schickt sie an den Drucker „%1“, %2.</translation>
        </message>
        <message>
            <source>%1 paper, %2 x %3 in; printable area %4 x %5 in.</source>
            <translation>Papier %1, %2 × %3 Zoll; Druckbereich %4 × %5 Zoll.</translation>
        </message>
        <message>
            <source>Preview: %1</source>
            <translation>Vorschau: %1</translation>
        </message>
        <message>
            <source>Show printable &amp;area</source>
            <translation>Druckbereich &amp;anzeigen</translation>
        </message>
        <message>
            <source>The screen does not report its size, so "Actual Size" may not show the page at its true size.</source>
            <translation>Der Bildschirm meldet seine Größe nicht, daher zeigt „Originalgröße“ die Seite vielleicht nicht in ihrer wahren Größe.</translation>
        </message>
        <message>
            <source>&amp;Print</source>
            <translation>&amp;Drucken</translation>
        </message>
        <message>
            <source>&amp;Save as PDF...</source>
            <translation>Als &amp;PDF speichern...</translation>
        </message>
        <message>
            <source>Zoom &amp;Out</source>
            <translation>Ver&amp;kleinern</translation>
        </message>
        <message>
            <source>Zoom &amp;In</source>
            <translation>&amp;Vergrößern</translation>
        </message>
        <message>
            <source>&amp;Whole Page</source>
            <translation>&amp;Ganze Seite</translation>
        </message>
        <message>
            <source>Page &amp;Width</source>
            <translation>Seiten&amp;breite</translation>
        </message>
        <message>
            <source>Actual Si&amp;ze</source>
            <translation>&amp;Originalgröße</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Schließen</translation>
        </message>
        <message>
            <source>The printer is calibrated: the page is drawn on the printable area made smaller by its factors and prints %1; a PDF file saved from here is as drawn.</source>
            <translation>Der Drucker ist kalibriert: Die Seite wird auf dem um seine Faktoren verkleinerten Druckbereich gezeichnet und %1 gedruckt; eine von hier gespeicherte PDF-Datei ist so, wie gezeichnet.</translation>
        </message>
    </context>
    <context>
        <name>PrintStrip</name>
        <message>
            <source>Choose the printer and copies</source>
            <translation>Drucker und Kopien wählen</translation>
        </message>
        <message>
            <source>Where the page went</source>
            <translation>Wohin die Seite ging</translation>
        </message>
        <message>
            <source>&amp;To: %1</source>
            <translation>&amp;Ziel: %1</translation>
        </message>
    </context>
    <context>
        <name>PrinterChoiceBox</name>
        <message>
            <source>Printer and Copies</source>
            <translation>Drucker und Kopien</translation>
        </message>
        <message>
            <source>The system's default printer</source>
            <translation>Standarddrucker des Systems</translation>
        </message>
        <message>
            <source>The system's default printer (%1)</source>
            <translation>Standarddrucker des Systems (%1)</translation>
        </message>
        <message>
            <source>%1 (not set up)</source>
            <translation>%1 (nicht eingerichtet)</translation>
        </message>
        <message>
            <source>Printers</source>
            <translation>Drucker</translation>
        </message>
        <message>
            <source>The print service does not answer, so its printers are not listed.</source>
            <translation>Der Druckdienst antwortet nicht, daher sind seine Drucker nicht aufgeführt.</translation>
        </message>
        <message>
            <source>&amp;Printer:</source>
            <translation>&amp;Drucker:</translation>
        </message>
        <message>
            <source>&amp;Copies of each page:</source>
            <translation>&amp;Kopien je Seite:</translation>
        </message>
        <message>
            <source>The printer and copies chosen hold until Grid Pages ends: they could not be kept for the next time in "%1".</source>
            <translation>Drucker und Kopien gelten, bis Grid Pages endet: Sie konnten nicht für das nächste Mal in „%1“ gespeichert werden.</translation>
        </message>
        <message>
            <source>Pages print on %1.</source>
            <translation>Seiten werden gedruckt auf: %1.</translation>
        </message>
        <message>
            <source>Calibrate with the R&amp;uler Page...</source>
            <translation>Mit der &amp;Linealseite kalibrieren...</translation>
        </message>
        <message>
            <source>R&amp;eset</source>
            <translation>&amp;Zurücksetzen</translation>
        </message>
        <message>
            <source>The calibration of the printer "%1" could not be reset in "%2".</source>
            <translation>Die Kalibrierung des Druckers „%1“ konnte in „%2“ nicht zurückgesetzt werden.</translation>
        </message>
        <message>
            <source>Pages are saved as PDF files in the folder given with --pdf just now, and PDF files always stay exact.</source>
            <translation>Seiten werden zurzeit als PDF-Dateien in dem mit --pdf angegebenen Ordner gespeichert, und PDF-Dateien bleiben immer exakt.</translation>
        </message>
        <message>
            <source>PDF files, saved or with --pdf, always stay exact.</source>
            <translation>PDF-Dateien, gespeichert oder mit --pdf, bleiben immer exakt.</translation>
        </message>
        <message>
            <source>With no default printer known, there is none to calibrate: choose a printer to calibrate it. %1</source>
            <translation>Es ist kein Standarddrucker bekannt, also gibt es keinen zu kalibrieren: Wählen Sie einen Drucker, um ihn zu kalibrieren. %1</translation>
        </message>
        <message>
            <source>Calibrated: pages sent to "%1" print %2, to come out at true size on it. %3</source>
            <translation>Kalibriert: Seiten an „%1“ werden %2 gedruckt, damit sie dort in Originalgröße herauskommen. %3</translation>
        </message>
        <message>
            <source>Not calibrated: pages sent to "%1" print as drawn. %2</source>
            <translation>Nicht kalibriert: Seiten an „%1“ werden so gedruckt, wie gezeichnet. %2</translation>
        </message>
    </context>
    <context>
        <name>SquareGridForm</name>
        <message>
            <source>Squares</source>
            <translation>Quadrate</translation>
        </message>
        <message>
            <source>Width (inches)</source>
            <translation>Breite (Zoll)</translation>
        </message>
        <message>
            <source>Print It</source>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Beenden</translation>
        </message>
        <message>
            <source>Height (inches)</source>
            <translation>Höhe (Zoll)</translation>
        </message>
        <message>
            <source>Line thick</source>
            <translation>Strichstärke</translation>
        </message>
        <message>
            <source>Puzzle Shape Thing</source>
            <translation>Puzzleteile</translation>
        </message>
        <message>
            <source>Puzzle Shapes</source>
            <translation>Puzzleteile</translation>
        </message>
    </context>
    <context>
        <name>TemplateForm</name>
        <message>
            <source>Great Dodecagon Template</source>
            <translation>Netz: Großes Dodekaeder</translation>
        </message>
        <message>
            <source>Side Length (inches)</source>
            <translation>Seitenlänge (Zoll)</translation>
        </message>
        <message>
            <source>This makes a template for a Great Dodecagon, raised five pointed stars on each face.</source>
            <translation>Hiermit drucken Sie ein Netz für ein Großes Dodekaeder: erhabene fünfzackige Sterne auf jeder Fläche.</translation>
        </message>
        <message>
            <source>Cut around the outer edge.  Fold the solid lines forward and the dotted line back.</source>
            <translation>Am Außenrand ausschneiden. Durchgezogene Linien nach vorn, gepunktete nach hinten falten.</translation>
        </message>
        <message>
            <source>What is it?</source>
            <translation>Was ist das?</translation>
        </message>
        <message>
            <source>The you will print a template on paper like the one shown on this screen.  if you change the length of a side you must exit then return to refresh the screen to see the size.  You need two star like shapes to make the solid.</source>
            <translation>Sie drucken ein Netz wie das hier auf dem Bildschirm. Wenn Sie die Seitenlänge ändern, schließen Sie das Fenster und öffnen es wieder, um die neue Größe zu sehen. Für den Körper brauchen Sie zwei sternförmige Teile.</translation>
        </message>
        <message>
            <source>How do I put it together?</source>
            <translation>Wie baue ich es zusammen?</translation>
        </message>
        <message>
            <source>Fold the dotted lines back and the solid lines forward.  Fold the triangles together to make small pyramids.  These pyramids fold into the solid.  When you get all the pyramids together you have a star with extra pyramids off each edge.  Once you get the two stars with extra pyramids off each edge done.  Tape the two of them together so the extra pyramids alternate around the middle of the solid.</source>
            <translation>Gepunktete Linien nach hinten, durchgezogene nach vorn falten. Die Dreiecke zu kleinen Pyramiden zusammenfalten. Aus diesen Pyramiden entsteht der Körper. Sind alle Pyramiden gefaltet, haben Sie einen Stern mit zusätzlichen Pyramiden an jeder Kante. Sind beide Sterne fertig, kleben Sie sie so zusammen, dass sich die zusätzlichen Pyramiden rund um die Mitte des Körpers abwechseln.</translation>
        </message>
        <message>
            <source>Folding Half Cube Template</source>
            <translation>Netz: faltbarer Halbwürfel</translation>
        </message>
        <message>
            <source>Side Length : (inches)</source>
            <translation>Seitenlänge: (Zoll)</translation>
        </message>
        <message>
            <source>This makes a template for the folding puzzle which forms a cube and a stellated solid.</source>
            <translation>Hiermit drucken Sie ein Netz für das Faltpuzzle, das einen Würfel und einen Sternkörper bildet.</translation>
        </message>
        <message>
            <source>Cut on solid lines, fold on the dashed lines.  Tape where the edges meet.</source>
            <translation>An durchgezogenen Linien schneiden, an gestrichelten falten. Wo Kanten zusammentreffen, kleben.</translation>
        </message>
        <message>
            <source>Info #1</source>
            <translation>Info Nr. 1</translation>
        </message>
        <message>
            <source>You should see 6 congruent shapes here.  They are made up of 3 squares and 6 triangles.  Some lines overlap.  Cut on all the solid lines to cut them out.  Fold on the dotted to get a shape which is half of a cube.  The triangle vertexes will all meet at what would be the center of the cube.  Two of these shapes will form a cube.</source>
            <translation>Hier sehen Sie 6 kongruente Figuren aus je 3 Quadraten und 6 Dreiecken. Manche Linien überlappen sich. Schneiden Sie sie an allen durchgezogenen Linien aus. Falten Sie an den gepunkteten Linien: So entsteht ein halber Würfel. Die Ecken der Dreiecke treffen sich alle im Mittelpunkt des Würfels. Zwei dieser Teile ergeben einen Würfel.</translation>
        </message>
        <message>
            <source>8 half cubes forms a Cube and Stellated shape</source>
            <translation>8 Halbwürfel bilden Würfel und Sternkörper</translation>
        </message>
        <message>
            <source>You can place 8 of these together to form a large cube.  The large cube has a large hole in it which is a stellated shape.  You may also place 8 half-cubes together to get the stellated solid.  If you tape the half-cubes together just right (8 symmetrical unions), you may bend or fold the half cubes from the cube to the Stellated shape and back.</source>
            <translation>8 davon ergeben zusammen einen großen Würfel. Der große Würfel hat innen einen Hohlraum in Form eines Sternkörpers. Aus 8 Halbwürfeln können Sie auch den Sternkörper selbst bauen. Kleben Sie die Halbwürfel genau richtig zusammen (8 symmetrische Verbindungen), lassen sie sich vom Würfel zum Sternkörper und zurück klappen.</translation>
        </message>
        <message>
            <source>Folding One-Sixth Cube Pyramid</source>
            <translation>Faltbare Sechstelwürfel-Pyramide</translation>
        </message>
        <message>
            <source>Side Length: (inches)</source>
            <translation>Seitenlänge: (Zoll)</translation>
        </message>
        <message>
            <source>This makes a pyramid which is one-sixth of a cube. Use it to make the stellated octahedron which folds.  You need 24 of them.</source>
            <translation>Hiermit drucken Sie eine Pyramide, die ein Sechstel eines Würfels ist. Daraus bauen Sie das faltbare Sternoktaeder. Sie brauchen 24 Stück.</translation>
        </message>
        <message>
            <source>Cut on the solid and fold on the dotted lines.  Tape where the edges meet.</source>
            <translation>An durchgezogenen Linien schneiden, an gepunkteten falten. Wo Kanten zusammentreffen, kleben.</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>You should see 4 congruent shapes here.  They are made up of 1 squares and 4 triangles.  Cut on all the solid lines to cut them out.  Fold on the dotted to get a shape which is one-sixth of a cube.  The triangle vertexes will all meet at what would be the center of the cube.  Six of these shapes will form a cube.</source>
            <translation>Hier sehen Sie 4 kongruente Figuren aus je 1 Quadrat und 4 Dreiecken. Schneiden Sie sie an allen durchgezogenen Linien aus. Falten Sie an den gepunkteten Linien: So entsteht ein Sechstel eines Würfels. Die Ecken der Dreiecke treffen sich alle im Mittelpunkt des Würfels. Sechs dieser Teile ergeben einen Würfel.</translation>
        </message>
        <message>
            <source>You can place 3 of these together to form a half cube.  Use 8 of the half cubes to make a stellated shape.  If you tape the half-cubes together just right (8 symmetrical unions), you may bend or fold the half cubes from the cube to the Stellated shape and back to a cube.</source>
            <translation>3 davon ergeben zusammen einen Halbwürfel. Aus 8 Halbwürfeln bauen Sie einen Sternkörper. Kleben Sie die Halbwürfel genau richtig zusammen (8 symmetrische Verbindungen), lassen sie sich vom Würfel zum Sternkörper und wieder zum Würfel klappen.</translation>
        </message>
        <message>
            <source>RhombusCube Layout Printing</source>
            <translation>Netz drucken: Rhomboeder</translation>
        </message>
        <message>
            <source>This makes a template for the folding puzzle to form four rhombus faced dodecahedrons.</source>
            <translation>Hiermit drucken Sie ein Netz für das Faltpuzzle, aus dem vier Rhombendodekaeder entstehen.</translation>
        </message>
        <message>
            <source>Cut on the solid lines and fold on the dashed lines.</source>
            <translation>An durchgezogenen Linien schneiden, an gestrichelten falten.</translation>
        </message>
        <message>
            <source>This is called a rhombi-cube because it has 6 congruent faces which are Rhombi.  Like taking a square and slide it to get a rhombus.  Take a cube and slide all its faces to get a 'rhombi-cube'.  Four of the rhombi-cubes form a packing dodecahedron.  You may note the Bee-hive like interfaces at each vertex.</source>
            <translation>Dieser Körper heißt Rhomboeder, weil seine 6 kongruenten Flächen Rauten sind. So wie man ein Quadrat zur Raute verschiebt, verschiebt man alle Flächen eines Würfels und erhält ein „Rhomboeder“. Vier Rhomboeder bilden ein raumfüllendes Dodekaeder. An jeder Ecke sieht man Übergänge wie bei Bienenwaben.</translation>
        </message>
        <message>
            <source>Connecting them</source>
            <translation>Verbinden</translation>
        </message>
        <message>
            <source>If you connect 16 of the rhombi-cubes in a particular orientation, you can fold them into 4 of the dodecahedrons.  The 4 dodecahedrons can be in different orientations to each other.  One certain connection will fold from one orientation of the dodecahedrons to another.</source>
            <translation>Verbinden Sie 16 Rhomboeder in einer bestimmten Ausrichtung, lassen sie sich zu 4 Dodekaedern falten. Die 4 Dodekaeder können verschieden zueinander ausgerichtet sein. Eine bestimmte Verbindung lässt sich von einer Ausrichtung der Dodekaeder in eine andere falten.</translation>
        </message>
        <message>
            <source>Rhombus Dodecahedron Template</source>
            <translation>Netz: Rhomben-Dodekaeder</translation>
        </message>
        <message>
            <source>If you print more than one template, you will cut out a smaller rhombi.  Remove them.   The template only contains large rhombi.</source>
            <translation>Drucken Sie mehr als ein Netz, schneiden Sie auch kleinere Rauten aus. Entfernen Sie diese. Das Netz besteht nur aus großen Rauten.</translation>
        </message>
        <message>
            <source>Cut on the solid lines.  Fold on the dashed lines.</source>
            <translation>An durchgezogenen Linien schneiden. An gestrichelten Linien falten.</translation>
        </message>
        <message>
            <source>This shape is formed by 12 faces.  It can also be made up using 4 rhombi-cubes.  This shape is a packing solid.  It packs space without gaps and Bees use something similar.</source>
            <translation>Dieser Körper hat 12 Flächen. Man kann ihn auch aus 4 Rhomboedern zusammensetzen. Er ist raumfüllend: Er füllt den Raum lückenlos, und Bienen nutzen etwas Ähnliches.</translation>
        </message>
        <message>
            <source>Print It</source>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Beenden</translation>
        </message>
        <message>
            <source>Template preview</source>
            <translation>Vorschau des Netzes</translation>
        </message>
        <message>
            <source>Nets for a side length of %1, at 5/9 of their printed size</source>
            <translation>Netze für eine Seitenlänge von %1, in 5/9 der Druckgröße</translation>
        </message>
        <message>
            <source>nothing</source>
            <translation>nichts</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Netz</translation>
        </message>
        <message>
            <source>&amp;Info</source>
            <translation>&amp;Info</translation>
        </message>
    </context>
    <context>
        <name>frmExplodeIt</name>
        <message>
            <source>Explode It</source>
            <translation>Explodieren</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Datei</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Beenden</translation>
        </message>
        <message>
            <source>Samples</source>
            <translation>Beispiele</translation>
        </message>
        <message>
            <source>Runner</source>
            <translation>Läufer</translation>
        </message>
        <message>
            <source>Squares</source>
            <translation>Quadrate</translation>
        </message>
        <message>
            <source>Triangles</source>
            <translation>Dreiecke</translation>
        </message>
        <message>
            <source>Matrix for points:</source>
            <translation>Matrix für Punkte:</translation>
        </message>
        <message>
            <source>Choice</source>
            <translation>Auswahl</translation>
        </message>
        <message>
            <source>Scalar</source>
            <translation>Skalar</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Hoch</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Rechts</translation>
        </message>
        <message>
            <source>Multiplier</source>
            <translation>Matrix</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Ende</translation>
        </message>
        <message>
            <source>Steps</source>
            <translation>Schritte</translation>
        </message>
        <message>
            <source>This is a matrix multiplier which will change the shape.  The Steps number is the only part used.</source>
            <translation>Dies ist ein Matrix-Multiplikator, der die Figur verändert. Von den Feldern links zählt nur „Schritte“.</translation>
        </message>
        <message>
            <source>Begin</source>
            <translation>Los</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Stopp</translation>
        </message>
        <message>
            <source>New Graph</source>
            <translation>Neues Bild</translation>
        </message>
        <message>
            <source>Plot Points</source>
            <translation>Zeichnen</translation>
        </message>
        <message>
            <source>Point %1 x</source>
            <translation>Punkt %1 x</translation>
        </message>
        <message>
            <source>Point %1 y</source>
            <translation>Punkt %1 y</translation>
        </message>
        <message>
            <source>Multiplier row 1 column 1</source>
            <translation>Matrix Zeile 1 Spalte 1</translation>
        </message>
        <message>
            <source>Multiplier row 1 column 2</source>
            <translation>Matrix Zeile 1 Spalte 2</translation>
        </message>
        <message>
            <source>Multiplier row 2 column 1</source>
            <translation>Matrix Zeile 2 Spalte 1</translation>
        </message>
        <message>
            <source>Multiplier row 2 column 2</source>
            <translation>Matrix Zeile 2 Spalte 2</translation>
        </message>
        <message>
            <source>Explode It graph</source>
            <translation>Bild von „Explodieren“</translation>
        </message>
        <message>
            <source>A shape of %1 point on a pair of axes, step %2%3</source>
            <translation>Eine Figur aus %1 Punkt in einem Koordinatensystem, Schritt %2%3</translation>
        </message>
        <message>
            <source>A shape of %1 points on a pair of axes, step %2%3</source>
            <translation>Eine Figur aus %1 Punkten in einem Koordinatensystem, Schritt %2%3</translation>
        </message>
        <message>
            <source>, animating</source>
            <translation>, in Bewegung</translation>
        </message>
        <message>
            <source>start value</source>
            <translation>Startwert</translation>
        </message>
        <message>
            <source>end value</source>
            <translation>Endwert</translation>
        </message>
        <message>
            <source>matrix entry</source>
            <translation>Matrixeintrag</translation>
        </message>
        <message>
            <source>0.5, 1,5 or 1/2</source>
            <translation>0.5; 1,5 oder 1/2</translation>
        </message>
        <message>
            <source>"%1" can not be used for Steps: Steps must be a number from 1 to %2, the animation takes that many steps from Start to End before it begins again.</source>
            <translation>„%1“ geht nicht für „Schritte“: „Schritte“ muss eine Zahl von 1 bis %2 sein; so viele Schritte braucht die Animation von Start bis Ende, bevor sie neu beginnt.</translation>
        </message>
        <message>
            <source>"%1" can not be used for Steps with Up chosen: Steps can be at most %2, the shape cannot climb further.</source>
            <translation>„%1“ geht nicht für „Schritte“, wenn „Hoch“ gewählt ist: „Schritte“ darf höchstens %2 sein, höher kann die Figur nicht steigen.</translation>
        </message>
        <message>
            <source>With Up chosen the shape can climb at most %1 steps, and Steps is %2. The animation has stopped; press Begin to start it again.</source>
            <translation>Mit „Hoch“ kann die Figur höchstens %1 Schritte steigen, und „Schritte“ ist %2. Die Animation ist angehalten; drücken Sie „Los“, um sie neu zu starten.</translation>
        </message>
        <message>
            <source>Enter the interval in thousandths of seconds</source>
            <translation>Geben Sie das Intervall in Millisekunden ein</translation>
        </message>
        <message>
            <source>Time interval</source>
            <translation>Zeitintervall</translation>
        </message>
        <message>
            <source>"%1" can not be used for the interval: it must be a whole number of thousandths of seconds from 0 to 32767. The timer keeps its interval of %2.</source>
            <translation>„%1“ geht nicht als Intervall: Es muss eine ganze Zahl von Millisekunden von 0 bis 32767 sein. Der Zeitgeber behält sein Intervall von %2.</translation>
        </message>
    </context>
    <context>
        <name>frmGrids</name>
        <message>
            <source>Types of Grid Pages</source>
            <translation>Arten von Rasterseiten</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Beenden</translation>
        </message>
        <message>
            <source>&amp;Printer</source>
            <translation>&amp;Drucker</translation>
        </message>
        <message>
            <source>Printer and &amp;Copies...</source>
            <translation>Drucker und &amp;Kopien...</translation>
        </message>
        <message>
            <source>Print a &amp;Ruler Page</source>
            <translation>&amp;Linealseite drucken</translation>
        </message>
        <message>
            <source>the Ruler Page</source>
            <translation>Linealseite</translation>
        </message>
        <message>
            <source>Printer and &amp;Copies (%1)...</source>
            <translation>Drucker und &amp;Kopien (%1)...</translation>
        </message>
        <message>
            <source>&amp;Language</source>
            <translation>&amp;Sprache</translation>
        </message>
        <message>
            <source>&amp;System</source>
            <translation>&amp;Systemsprache</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>&amp;Über</translation>
        </message>
        <message>
            <source>Grid Pages, version %1

Grid paper, polyhedron nets, string art and a matrix animation for geometry lessons, printed at true size.

Pages print on %2.</source>
            <translation>Grid Pages, Version %1

Rasterpapier, Körpernetze, Fadengrafik und eine Matrix-Animation für den Geometrieunterricht, in Originalgröße gedruckt.

Seiten werden gedruckt auf: %2.</translation>
        </message>
        <message>
            <source>About Grid Pages</source>
            <translation>Über Grid Pages</translation>
        </message>
        <message>
            <source>The language could not be kept in "%1".</source>
            <translation>Die Sprache konnte nicht in „%1“ gespeichert werden.</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Sprache</translation>
        </message>
        <message>
            <source>Grid Pages speaks the language chosen when it is started again.</source>
            <translation>Grid Pages spricht die gewählte Sprache, sobald es neu gestartet wird.</translation>
        </message>
    </context>
    <context>
        <name>frmHexagon</name>
        <message>
            <source>Hexagons</source>
            <translation>Sechsecke</translation>
        </message>
        <message>
            <source>Length (inches)</source>
            <translation>Länge (Zoll)</translation>
        </message>
        <message>
            <source>Print It</source>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Beenden</translation>
        </message>
        <message>
            <source>Thickness (points)</source>
            <translation>Strichstärke (Punkt)</translation>
        </message>
        <message>
            <source>Inscribed on edge</source>
            <translation>Auf Kante</translation>
        </message>
        <message>
            <source>Scaling Factor:</source>
            <translation>Streckfaktor:</translation>
        </message>
        <message>
            <source>Target</source>
            <translation>Zielscheibe</translation>
        </message>
        <message>
            <source>Hexagon Grid</source>
            <translation>Sechseckgitter</translation>
        </message>
        <message>
            <source>Inscribed on Edge</source>
            <translation>Auf Kante einbeschrieben</translation>
        </message>
    </context>
    <context>
        <name>frmParabola</name>
        <message>
            <source>Draw a Parabola</source>
            <translation>Eine Parabel zeichnen</translation>
        </message>
        <message>
            <source>Width (a x^2)  a=</source>
            <translation>Faktor (a x^2) a=</translation>
        </message>
        <message>
            <source>Graph It</source>
            <translation>Zeichnen</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Beenden</translation>
        </message>
        <message>
            <source>Thickness (points)</source>
            <translation>Strichstärke (Punkt)</translation>
        </message>
        <message>
            <source>Parabola Graph</source>
            <translation>Parabelgraph</translation>
        </message>
    </context>
    <context>
        <name>frmSquares</name>
        <message>
            <source>Squares</source>
            <translation>Quadrate</translation>
        </message>
        <message>
            <source>Multiplication table</source>
            <translation>Einmaleins</translation>
        </message>
    </context>
    <context>
        <name>frmSquares2</name>
        <message>
            <source>Centered Squares</source>
            <translation>Zentrierte Quadrate</translation>
        </message>
    </context>
    <context>
        <name>frmStickCurves</name>
        <message>
            <source>Stick Curves</source>
            <translation>Fadenbilder</translation>
        </message>
        <message>
            <source>Angle =</source>
            <translation>Winkel =</translation>
        </message>
        <message>
            <source>Distance=</source>
            <translation>Abstand=</translation>
        </message>
        <message>
            <source>Draw It</source>
            <translation>Zeichnen</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Beenden</translation>
        </message>
        <message>
            <source>MultiDrawing1</source>
            <translation>Mehrfachbild1</translation>
        </message>
        <message>
            <source>Print It</source>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>Double side it</source>
            <translation>Doppelseitig</translation>
        </message>
        <message>
            <source>Fill-in Color</source>
            <translation>Füllfarbe</translation>
        </message>
        <message>
            <source>Random Color</source>
            <translation>Zufallsfarbe</translation>
        </message>
        <message>
            <source>Both Sides = </source>
            <translation>Beidseitig = </translation>
        </message>
        <message>
            <source>No Color</source>
            <translation>Keine Farbe</translation>
        </message>
        <message>
            <source>Stick curves drawing area</source>
            <translation>Zeichenfläche der Fadenbilder</translation>
        </message>
        <message>
            <source>Draw It draws an angle of %1 degrees with tics %2 apart, %3, %4</source>
            <translation>Zeichnen zeichnet einen Winkel von %1 Grad mit Teilstrichen im Abstand %2, %3, %4</translation>
        </message>
        <message>
            <source>doubled into a rhombus</source>
            <translation>zur Raute verdoppelt</translation>
        </message>
        <message>
            <source>one side</source>
            <translation>eine Seite</translation>
        </message>
        <message>
            <source>not coloured</source>
            <translation>nicht gefärbt</translation>
        </message>
        <message>
            <source>both sides in one colour</source>
            <translation>beide Seiten in einer Farbe</translation>
        </message>
        <message>
            <source>in random colours</source>
            <translation>in Zufallsfarben</translation>
        </message>
    </context>
    <context>
        <name>frmString2</name>
        <message>
            <source>String Art Point Plotting</source>
            <translation>Fadengrafik mit Punkten</translation>
        </message>
        <message>
            <source>Clear It</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Number of tics on each line:</source>
            <translation>Teilstriche je Linie:</translation>
        </message>
        <message>
            <source>Click in the area.  After the third point is set the Strings will be connected.</source>
            <translation>Klicken Sie in die Fläche. Nach dem dritten Punkt werden die Fäden gespannt.</translation>
        </message>
        <message>
            <source>The area is anywhereat the right, click with longer segments</source>
            <translation>Die Fläche ist rechts; klicken Sie weit auseinander für längere Strecken</translation>
        </message>
        <message>
            <source> Set Position  X    ,   Y</source>
            <translation> Punkt setzen  X    ,   Y</translation>
        </message>
        <message>
            <source>Click here to use the point you enter.</source>
            <translation>Hier klicken, um den eingegebenen Punkt zu setzen.</translation>
        </message>
        <message>
            <source>Current Position</source>
            <translation>Aktuelle Position</translation>
        </message>
        <message>
            <source>Color lines</source>
            <translation>Farbige Linien</translation>
        </message>
        <message>
            <source>Change Colors</source>
            <translation>Farben wechseln</translation>
        </message>
        <message>
            <source>Start or stop the line to change colors</source>
            <translation>Farbwechsel der Linien ein- oder ausschalten</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Beenden</translation>
        </message>
        <message>
            <source>Print It</source>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>Your points will be put on Paper.</source>
            <translation>Ihre Punkte kommen aufs Papier.</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Datei</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>&amp;Open</source>
            <translation>&amp;Öffnen</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Speichern</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Beenden</translation>
        </message>
        <message>
            <source>&amp;Shapes</source>
            <translation>&amp;Figuren</translation>
        </message>
        <message>
            <source>&amp;Cube</source>
            <translation>&amp;Würfel</translation>
        </message>
        <message>
            <source>&amp;Triangle1</source>
            <translation>&amp;Dreieck1</translation>
        </message>
        <message>
            <source>Triangle2</source>
            <translation>Dreieck2</translation>
        </message>
        <message>
            <source>Tetrahedron1</source>
            <translation>Tetraeder1</translation>
        </message>
        <message>
            <source>Tetrahedron2</source>
            <translation>Tetraeder2</translation>
        </message>
        <message>
            <source>&amp;Octagon1</source>
            <translation>&amp;Achteck1</translation>
        </message>
        <message>
            <source>Octagon2</source>
            <translation>Achteck2</translation>
        </message>
        <message>
            <source>Octagon3</source>
            <translation>Achteck3</translation>
        </message>
        <message>
            <source>Set Position X</source>
            <translation>Punkt setzen X</translation>
        </message>
        <message>
            <source>Set Position Y</source>
            <translation>Punkt setzen Y</translation>
        </message>
        <message>
            <source>String art drawing area</source>
            <translation>Zeichenfläche der Fadengrafik</translation>
        </message>
        <message>
            <source>String art drawing area, %1 point</source>
            <translation>Zeichenfläche der Fadengrafik, %1 Punkt</translation>
        </message>
        <message>
            <source>String art drawing area, %1 points</source>
            <translation>Zeichenfläche der Fadengrafik, %1 Punkte</translation>
        </message>
        <message>
            <source>String Art</source>
            <translation>Fadengrafik</translation>
        </message>
        <message>
            <source>Number of tics</source>
            <translation>Anzahl der Teilstriche</translation>
        </message>
        <message>
            <source>"%1" can not be used for the number of tics on each line: type a number %2; only its whole part counts.</source>
            <translation>„%1“ geht nicht für die Teilstriche je Linie: Geben Sie eine Zahl %2 ein; nur der ganzzahlige Teil zählt.</translation>
        </message>
        <message>
            <source>from 1 to %1 to print the strings</source>
            <translation>von 1 bis %1, um die Fäden zu drucken</translation>
        </message>
        <message>
            <source>up to %1 (0 or less draws no strings)</source>
            <translation>bis %1 (bei 0 oder weniger keine Fäden)</translation>
        </message>
        <message>
            <source>X of the point</source>
            <translation>X des Punkts</translation>
        </message>
        <message>
            <source>Y of the point</source>
            <translation>Y des Punkts</translation>
        </message>
        <message>
            <source>100, as Current Position shows them</source>
            <translation>100, wie „Aktuelle Position“ sie zeigt</translation>
        </message>
        <message>
            <source>Coordinate Error</source>
            <translation>Fehler bei den Koordinaten</translation>
        </message>
        <message>
            <source>Your point is outside the area. X can not be greater than %1 and Y can not be greater than %2 .</source>
            <translation>Ihr Punkt liegt außerhalb der Fläche. X darf nicht größer als %1 und Y nicht größer als %2 sein.</translation>
        </message>
        <message>
            <source>Click around on the area at the right or enter a coordinate and click in the set position.  Your strings will start forming.  Change the tic marks to 25 or more for the Shapes menu.  These are set shapes.  You may print them also.</source>
            <translation>Klicken Sie in die Fläche rechts oder geben Sie eine Koordinate ein und klicken Sie auf „Punkt setzen“. Ihre Fäden entstehen nach und nach. Stellen Sie für das Menü „Figuren“ 25 oder mehr Teilstriche ein. Das sind fertige Figuren. Sie können sie auch drucken.</translation>
        </message>
        <message>
            <source>Info About Program</source>
            <translation>Info zum Programm</translation>
        </message>
        <message>
            <source>You have not made a string art drawing of more than 2 points yet.</source>
            <translation>Sie haben noch keine Fadengrafik mit mehr als 2 Punkten gezeichnet.</translation>
        </message>
        <message>
            <source>Need a drawing to Save!</source>
            <translation>Zum Speichern fehlt eine Zeichnung!</translation>
        </message>
        <message>
            <source>Enter the name of the file you want to Save:</source>
            <translation>Geben Sie den Namen der Datei zum Speichern ein:</translation>
        </message>
        <message>
            <source>Save File Name</source>
            <translation>Dateiname zum Speichern</translation>
        </message>
        <message>
            <source>You cancelled the Save.</source>
            <translation>Sie haben das Speichern abgebrochen.</translation>
        </message>
        <message>
            <source>File: %1 has been stored successfully</source>
            <translation>Datei: %1 wurde erfolgreich gespeichert</translation>
        </message>
        <message>
            <source>Saved</source>
            <translation>Gespeichert</translation>
        </message>
        <message>
            <source>You will erase the current string art drawing.</source>
            <translation>Damit löschen Sie die aktuelle Fadengrafik.</translation>
        </message>
        <message>
            <source>Are You sure?</source>
            <translation>Sind Sie sicher?</translation>
        </message>
        <message>
            <source>File reading has been cancelled</source>
            <translation>Das Lesen der Datei wurde abgebrochen</translation>
        </message>
        <message>
            <source>Cancelled Open</source>
            <translation>Öffnen abgebrochen</translation>
        </message>
        <message>
            <source>Enter the name of the file you want to Open:</source>
            <translation>Geben Sie den Namen der Datei zum Öffnen ein:</translation>
        </message>
        <message>
            <source>Open File Name</source>
            <translation>Dateiname zum Öffnen</translation>
        </message>
        <message>
            <source>Open has been cancelled.</source>
            <translation>Das Öffnen wurde abgebrochen.</translation>
        </message>
        <message>
            <source>You may not print a shape with less than three points</source>
            <translation>Eine Figur mit weniger als drei Punkten kann nicht gedruckt werden</translation>
        </message>
        <message>
            <source>Need More Points</source>
            <translation>Mehr Punkte nötig</translation>
        </message>
        <message>
            <source> Do you want the shape Scaled to the width and height of the paper?</source>
            <translation> Soll die Figur auf Breite und Höhe des Papiers skaliert werden?</translation>
        </message>
        <message>
            <source>Make Width of paper?</source>
            <translation>Auf Papiergröße?</translation>
        </message>
        <message>
            <source>All the points lie on one straight line across or down the page, so the shape can not be scaled to the paper. Print it without scaling instead.</source>
            <translation>Alle Punkte liegen auf einer waagerechten oder senkrechten Geraden, daher lässt sich die Figur nicht auf das Papier skalieren. Drucken Sie sie stattdessen ohne Skalierung.</translation>
        </message>
        <message>
            <source>Do you want random colors?</source>
            <translation>Möchten Sie Zufallsfarben?</translation>
        </message>
        <message>
            <source>Colors?</source>
            <translation>Farben?</translation>
        </message>
    </context>
    <context>
        <name>frmTriangle</name>
        <message>
            <source>Triangle grids</source>
            <translation>Dreiecksgitter</translation>
        </message>
        <message>
            <source>Length (inches)</source>
            <translation>Länge (Zoll)</translation>
        </message>
        <message>
            <source>Angle (degrees)</source>
            <translation>Winkel (Grad)</translation>
        </message>
        <message>
            <source>Thickness (points)</source>
            <translation>Strichstärke (Punkt)</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Beenden</translation>
        </message>
        <message>
            <source>Print It</source>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>Triangle Grid</source>
            <translation>Dreiecksgitter</translation>
        </message>
    </context>
    <context>
        <name>gp::Calibration</name>
        <message>
            <source>The calibration of the printer "%1" could not be kept in "%2": pages sent to it print as drawn.</source>
            <translation>Die Kalibrierung des Druckers „%1“ konnte nicht in „%2“ gespeichert werden: Seiten an ihn werden so gedruckt, wie gezeichnet.</translation>
        </message>
        <message>
            <source>Pages sent to "%1" print %2.</source>
            <translation>Seiten an „%1“ werden %2 gedruckt.</translation>
        </message>
        <message>
            <source>%1 % larger %2</source>
            <translation>%1 % größer %2</translation>
        </message>
        <message>
            <source>%1 % smaller %2</source>
            <translation>%1 % kleiner %2</translation>
        </message>
        <message>
            <source>The %1, %2, is too far from the ruler page's squares for Grid Pages to correct: on a printer at most 10 % off, the 10 cm square measures from %3 to %4 cm and the 5 in square from %5 to %6 in. Measure the square again; if it is that far off, the printer or its driver scales the pages: turn off "fit to page" in its settings.</source>
            <translation>Das %1, %2, liegt zu weit neben den Quadraten der Linealseite, als dass Grid Pages es ausgleichen könnte: Bei einem Drucker, der höchstens 10 % abweicht, misst das 10-cm-Quadrat %3 bis %4 cm und das 5-Zoll-Quadrat %5 bis %6 Zoll. Messen Sie das Quadrat noch einmal; weicht es so weit ab, skaliert der Drucker oder sein Treiber die Seiten: Schalten Sie „An Seite anpassen“ in seinen Einstellungen aus.</translation>
        </message>
        <message>
            <source>as drawn</source>
            <translation>so, wie gezeichnet</translation>
        </message>
        <message>
            <source>%1 and %2</source>
            <translation>%1 und %2</translation>
        </message>
        <message>
            <source>across</source>
            <translation>in der Breite</translation>
        </message>
        <message>
            <source>down</source>
            <translation>in der Höhe</translation>
        </message>
        <message>
            <source>%1, calibrated</source>
            <translation>%1, kalibriert</translation>
        </message>
    </context>
    <context>
        <name>gp::Form</name>
        <message>
            <source>&amp;Page</source>
            <translation>&amp;Seite</translation>
        </message>
        <message>
            <source>Preview %1...</source>
            <translation>Vorschau: %1...</translation>
        </message>
        <message>
            <source>Save %1 as PDF...</source>
            <translation>%1 als PDF speichern...</translation>
        </message>
    </context>
    <context>
        <name>gp::Printer</name>
        <message>
            <source>Printer error: the print system's library (libcups2) cannot be loaded: %1.</source>
            <translation>Druckerfehler: Die Bibliothek des Drucksystems (libcups2) kann nicht geladen werden: %1.</translation>
        </message>
        <message>
            <source>The page preview cannot be shown: its module could not be loaded (%1).</source>
            <translation>Die Seitenvorschau kann nicht gezeigt werden: Ihr Modul konnte nicht geladen werden (%1).</translation>
        </message>
        <message>
            <source>the print service cut the connection off</source>
            <translation>der Druckdienst hat die Verbindung getrennt</translation>
        </message>
        <message>
            <source>its reply could not be read</source>
            <translation>seine Antwort war nicht lesbar</translation>
        </message>
        <message>
            <source>no reply</source>
            <translation>keine Antwort</translation>
        </message>
        <message>
            <source>Sent to the printer "%1", %2.</source>
            <translation>An den Drucker „%1“ gesendet, %2.</translation>
        </message>
        <message>
            <source>The page could not be saved: the folder "%1" does not exist.</source>
            <translation>Die Seite konnte nicht gespeichert werden: Der Ordner „%1“ existiert nicht.</translation>
        </message>
        <message>
            <source>The page could not be saved in the folder "%1" (%2). Nothing was written there.</source>
            <translation>Die Seite konnte nicht im Ordner „%1“ gespeichert werden (%2). Dort wurde nichts geschrieben.</translation>
        </message>
        <message>
            <source>Saved as "%1".</source>
            <translation>Gespeichert als „%1“.</translation>
        </message>
        <message>
            <source>or choose another printer under "Printer" on the main menu</source>
            <translation>oder wählen Sie im Hauptmenü unter „Drucker“ einen anderen Drucker</translation>
        </message>
        <message>
            <source>The print server "%1" does not answer, so the page cannot be printed. Check that it is on and can be reached, and try again.</source>
            <translation>Der Druckserver „%1“ antwortet nicht, daher kann die Seite nicht gedruckt werden. Prüfen Sie, ob er eingeschaltet und erreichbar ist, und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>The page cannot be printed: the print service (CUPS) is not answering (it took the request and gave no reply). To print, restart it, for example with "sudo systemctl restart cups".</source>
            <translation>Die Seite kann nicht gedruckt werden: Der Druckdienst (CUPS) antwortet nicht (er hat den Auftrag angenommen, aber keine Antwort gegeben). Starten Sie ihn zum Drucken neu, zum Beispiel mit „sudo systemctl restart cups“.</translation>
        </message>
        <message>
            <source>This computer has no print service (CUPS is not installed), so the page cannot be printed. To print, install it, for example with "sudo apt-get install cups", and set up the printer.</source>
            <translation>Dieser Computer hat keinen Druckdienst (CUPS ist nicht installiert), daher kann die Seite nicht gedruckt werden. Installieren Sie ihn zum Drucken, zum Beispiel mit „sudo apt-get install cups“, und richten Sie den Drucker ein.</translation>
        </message>
        <message>
            <source>The print service (CUPS) is not running, so the page cannot be printed. To print, start it, for example with "sudo systemctl start cups".</source>
            <translation>Der Druckdienst (CUPS) läuft nicht, daher kann die Seite nicht gedruckt werden. Starten Sie ihn zum Drucken, zum Beispiel mit „sudo systemctl start cups“.</translation>
        </message>
        <message>
            <source>The printer "%1" is stopped. Resume it in the system's printer settings (%2), and try again.</source>
            <translation>Der Drucker „%1“ ist angehalten. Setzen Sie ihn in den Druckereinstellungen des Systems fort (%2) und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>The printer "%1" is not accepting jobs. Let it accept jobs in the system's printer settings (%2), and try again.</source>
            <translation>Der Drucker „%1“ nimmt keine Aufträge an. Lassen Sie in den Druckereinstellungen des Systems Aufträge zu (%2) und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>The printer "%1" chosen under "Printer" on the main menu is not set up on this computer any more. Choose another printer there, and try again.</source>
            <translation>Der im Hauptmenü unter „Drucker“ gewählte Drucker „%1“ ist auf diesem Computer nicht mehr eingerichtet. Wählen Sie dort einen anderen Drucker und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>The printer "%1" asks for a user name and password, which this program cannot give: print to another printer or ask whoever runs it.</source>
            <translation>Der Drucker „%1“ verlangt Benutzername und Passwort, die dieses Programm nicht angeben kann: Drucken Sie auf einem anderen Drucker oder fragen Sie, wer ihn betreut.</translation>
        </message>
        <message>
            <source>The printer "%1" cannot be used (%2). Check it in the system's printer settings (%3), and try again.</source>
            <translation>Der Drucker „%1“ kann nicht benutzt werden (%2). Prüfen Sie ihn in den Druckereinstellungen des Systems (%3) und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>The print service (CUPS) could not say which printer to use (%1). Check the printers in the system's printer settings, and try again.</source>
            <translation>Der Druckdienst (CUPS) konnte nicht sagen, welcher Drucker zu nehmen ist (%1). Prüfen Sie die Drucker in den Druckereinstellungen des Systems und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>There is no default printer set up. To print, choose a printer under "Printer" &gt; "Printer and Copies..." on the main menu.</source>
            <translation>Es ist kein Standarddrucker eingerichtet. Wählen Sie zum Drucken im Hauptmenü unter „Drucker“ &gt; „Drucker und Kopien...“ einen Drucker.</translation>
        </message>
        <message>
            <source>There is no default printer set up. Set one up in the system's printer settings to print.</source>
            <translation>Es ist kein Standarddrucker eingerichtet. Richten Sie zum Drucken einen in den Druckereinstellungen des Systems ein.</translation>
        </message>
        <message>
            <source>The page could not be sent to the printer "%1" (%2). Check the printer in the system's printer settings (%3), and try again.</source>
            <translation>Die Seite konnte nicht an den Drucker „%1“ gesendet werden (%2). Prüfen Sie den Drucker in den Druckereinstellungen des Systems (%3) und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>It is not known whether the page reached the printer "%1": look at the printer before printing again.</source>
            <translation>Es ist nicht bekannt, ob die Seite den Drucker „%1“ erreicht hat: Sehen Sie am Drucker nach, bevor Sie erneut drucken.</translation>
        </message>
        <message>
            <source>The page was already on its way to the printer "%1" when its window was closed: it may still print.</source>
            <translation>Die Seite war schon unterwegs zum Drucker „%1“, als ihr Fenster geschlossen wurde: Sie wird vielleicht noch gedruckt.</translation>
        </message>
        <message>
            <source>%1 Save the page as a PDF file instead?</source>
            <translation>%1 Die Seite stattdessen als PDF-Datei speichern?</translation>
        </message>
        <message>
            <source>Save the Page as PDF</source>
            <translation>Seite als PDF speichern</translation>
        </message>
        <message>
            <source>The page could not be saved as "%1" (%2). Nothing there was changed.</source>
            <translation>Die Seite konnte nicht als „%1“ gespeichert werden (%2). Dort wurde nichts verändert.</translation>
        </message>
        <message>
            <source>The page could not be started.</source>
            <translation>Die Seite konnte nicht begonnen werden.</translation>
        </message>
        <message>
            <source>no free number up to %1</source>
            <translation>keine freie Nummer bis %1</translation>
        </message>
        <message>
            <source>Sent to the printer "%1", %2, calibrated.</source>
            <translation>An den Drucker „%1“ gesendet, %2, kalibriert.</translation>
        </message>
    </context>
    <context>
        <name>gp::PrinterChoice</name>
        <message>
            <source>The printer and copies chosen before could not be read from "%1", so pages print on the system's default printer, 1 copy, until others are chosen under "Printer" &gt; "Printer and Copies..." on the main menu.</source>
            <translation>Drucker und Kopien von früher konnten nicht aus „%1“ gelesen werden. Bis andere unter „Drucker“ &gt; „Drucker und Kopien...“ im Hauptmenü gewählt sind, wird auf dem Standarddrucker des Systems gedruckt, 1 Kopie.</translation>
        </message>
        <message>
            <source>%1 (the system's default printer)</source>
            <translation>%1 (Standarddrucker des Systems)</translation>
        </message>
        <message>
            <source>the system's default printer</source>
            <translation>Standarddrucker des Systems</translation>
        </message>
        <message>
            <source>%1, %2</source>
            <translation>%1, %2</translation>
        </message>
        <message>
            <source>1 copy</source>
            <translation>1 Kopie</translation>
        </message>
        <message>
            <source>%1 copies</source>
            <translation>%1 Kopien</translation>
        </message>
    </context>
    <context>
        <name>gp::SaveTarget</name>
        <message>
            <source>"%1" already exists. Do you want to replace it?</source>
            <translation>„%1“ existiert bereits. Möchten Sie die Datei ersetzen?</translation>
        </message>
        <message>
            <source>"%1" is read-only: it cannot be replaced. Choose another name.</source>
            <translation>„%1“ ist schreibgeschützt und kann nicht ersetzt werden. Wählen Sie einen anderen Namen.</translation>
        </message>
        <message>
            <source>"%1" is a folder, not a file. Choose a file name.</source>
            <translation>„%1“ ist ein Ordner, keine Datei. Wählen Sie einen Dateinamen.</translation>
        </message>
        <message>
            <source>"%1" is a device, not a file. Choose another name.</source>
            <translation>„%1“ ist ein Gerät, keine Datei. Wählen Sie einen anderen Namen.</translation>
        </message>
        <message>
            <source>"%1" is a pipe (FIFO), not a file. Choose another name.</source>
            <translation>„%1“ ist eine Pipe (FIFO), keine Datei. Wählen Sie einen anderen Namen.</translation>
        </message>
        <message>
            <source>"%1" is a socket, not a file. Choose another name.</source>
            <translation>„%1“ ist ein Socket, keine Datei. Wählen Sie einen anderen Namen.</translation>
        </message>
        <message>
            <source>"%1" is not a plain file. Choose another name.</source>
            <translation>„%1“ ist keine gewöhnliche Datei. Wählen Sie einen anderen Namen.</translation>
        </message>
        <message>
            <source>"%1" is a longer name than the file system takes. Choose a shorter name.</source>
            <translation>„%1“ ist ein längerer Name, als das Dateisystem annimmt. Wählen Sie einen kürzeren Namen.</translation>
        </message>
        <message>
            <source>The folder "%1" does not exist. Choose another place.</source>
            <translation>Der Ordner „%1“ existiert nicht. Wählen Sie einen anderen Ort.</translation>
        </message>
        <message>
            <source>The folder "%1" is read-only: nothing can be saved there. Choose another place.</source>
            <translation>Der Ordner „%1“ ist schreibgeschützt: Dort kann nichts gespeichert werden. Wählen Sie einen anderen Ort.</translation>
        </message>
    </context>
</TS>
