<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
    <context>
        <name>Activities</name>
        <message>
            <source>Multiplication Table and Squares</source>
            <translation>Tabla de multiplicar y cuadrados</translation>
        </message>
        <message>
            <source>Triangles</source>
            <translation>Triángulos</translation>
        </message>
        <message>
            <source>Hexagons</source>
            <translation>Hexágonos</translation>
        </message>
        <message>
            <source>Parabola</source>
            <translation>Parábola</translation>
        </message>
        <message>
            <source>RhombusCube Template</source>
            <translation>Plantilla de romboedro</translation>
        </message>
        <message>
            <source>Folding Half Cube Template</source>
            <translation>Plantilla de medio cubo plegable</translation>
        </message>
        <message>
            <source>Rhombus Dodecahedron Template</source>
            <translation>Plantilla de dodecaedro rómbico</translation>
        </message>
        <message>
            <source>Great Dodecagon Template</source>
            <translation>Plantilla de gran dodecaedro</translation>
        </message>
        <message>
            <source>Centered Squares</source>
            <translation>Cuadrados centrados</translation>
        </message>
        <message>
            <source>String Art</source>
            <translation>Arte de hilos</translation>
        </message>
        <message>
            <source>String Art 2</source>
            <translation>Arte de hilos 2</translation>
        </message>
        <message>
            <source>Explode It</source>
            <translation>Explosión</translation>
        </message>
        <message>
            <source>Pyramid = 1/6 Cube</source>
            <translation>Pirámide = 1/6 de cubo</translation>
        </message>
    </context>
    <context>
        <name>CalibrationBox</name>
        <message>
            <source>Calibrate with the Ruler Page</source>
            <translation>Calibrar con la página de reglas</translation>
        </message>
        <message>
            <source>The ruler page has gone to the printer "%1", printed as drawn. Measure its 10 cm square (or its 5 in square) across and down with a ruler of your own, and type what you measured, in cm, mm or in ("9.8 cm", "98 mm", "4 15/16 in"). Pages sent to this printer are then scaled to come out at true size; PDF files stay exact.</source>
            <translation>La página de reglas se ha enviado a la impresora «%1», impresa tal cual. Mide su cuadrado de 10 cm (o su cuadrado de 5 pulg.) a lo ancho y a lo alto con una regla tuya y escribe lo que has medido, en cm, mm o pulg. («9,8 cm», «98 mm», «4 15/16 in»). Las páginas enviadas a esta impresora se escalan entonces para salir a tamaño real; los archivos PDF siguen siendo exactos.</translation>
        </message>
        <message>
            <source>&amp;Across:</source>
            <translation>&amp;Ancho:</translation>
        </message>
        <message>
            <source>&amp;Down:</source>
            <translation>A&amp;lto:</translation>
        </message>
        <message>
            <source>measure across</source>
            <translation>medida a lo ancho</translation>
        </message>
        <message>
            <source>measure down</source>
            <translation>medida a lo alto</translation>
        </message>
        <message>
            <source>Calibrate</source>
            <translation>Calibrar</translation>
        </message>
    </context>
    <context>
        <name>CopiesQuestion</name>
        <message>
            <source>Print %1 copies of "%2" on %3?</source>
            <translation>¿Imprimir %1 copias de «%2» en %3?</translation>
        </message>
        <message>
            <source>&amp;Don't ask again until the program is restarted</source>
            <translation>&amp;No volver a preguntar hasta reiniciar el programa</translation>
        </message>
        <message>
            <source>&amp;Print</source>
            <translation>&amp;Imprimir</translation>
        </message>
        <message>
            <source>Print &amp;1 Copy</source>
            <translation>Imprimir &amp;1 copia</translation>
        </message>
    </context>
    <context>
        <name>Messages</name>
        <message>
            <source>Invalid property value: a line width must be from 1 to 32767</source>
            <translation>Valor de propiedad no válido: el grosor de una línea debe estar entre 1 y 32767</translation>
        </message>
        <message>
            <source>Invalid property value: a line style must be 0 (solid) or 1 (dashed)</source>
            <translation>Valor de propiedad no válido: un estilo de línea debe ser 0 (continua) o 1 (discontinua)</translation>
        </message>
        <message>
            <source>Invalid property value: the orientation must be 1 or 2</source>
            <translation>Valor de propiedad no válido: la orientación debe ser 1 o 2</translation>
        </message>
        <message>
            <source>an empty field</source>
            <translation>un campo vacío</translation>
        </message>
        <message>
            <source>The %1 must be a number of inches or a length with its unit, such as 1.5, 1 1/2, 4 cm or 30 mm, not %2.</source>
            <translation>Para %1 hace falta un número de pulgadas o una longitud con su unidad, como 1,5; 1 1/2; 4 cm o 30 mm, no %2.</translation>
        </message>
        <message>
            <source>The %1 must be a number such as %2, not %3.</source>
            <translation>Para %1 hace falta un número como %2, no %3.</translation>
        </message>
        <message>
            <source>The %1 must be %2, not %3.</source>
            <translation>Para %1 hace falta %2, no %3.</translation>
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
            <translation>pulgadas</translation>
        </message>
        <message>
            <source>inch</source>
            <translation>pulgada</translation>
        </message>
        <message>
            <source>in</source>
            <translation>pulg.</translation>
        </message>
        <message>
            <source>from %1 to %2</source>
            <translation>de %1 a %2</translation>
        </message>
        <message>
            <source>a whole number of points such as 2</source>
            <translation>un número entero de puntos como 2</translation>
        </message>
        <message>
            <source>The %1 must be at least %2%3, not %4.</source>
            <translation>Para %1 hace falta al menos %2%3, no %4.</translation>
        </message>
        <message>
            <source>A %1 of %2%3 %4. The smallest %1 that works%5 is %6.</source>
            <translation>Con %1 en %2%3 %4. El valor más pequeño que sirve%5 para %1 es %6.</translation>
        </message>
        <message>
            <source>A %1 of %2 does not fit this paper%3. The largest %1 %4%5 is %6.</source>
            <translation>Con %1 en %2%3, la página no cabe en este papel. El valor más grande %4%5 para %1 es %6.</translation>
        </message>
        <message>
            <source>thickness</source>
            <translation>el grosor</translation>
        </message>
        <message>
            <source>The thickness must be from %1 to 32767 (only its whole part counts), not %2.</source>
            <translation>El grosor debe estar entre %1 y 32767 (solo cuenta la parte entera), no %2.</translation>
        </message>
        <message>
            <source>takes too many lines for one page</source>
            <translation>hay demasiadas líneas para una página</translation>
        </message>
        <message>
            <source>that works</source>
            <translation>que sirve</translation>
        </message>
        <message>
            <source>Overflow</source>
            <translation>Desbordamiento</translation>
        </message>
        <message>
            <source>Division by zero</source>
            <translation>División por cero</translation>
        </message>
        <message>
            <source>Type mismatch</source>
            <translation>No coinciden los tipos</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Impresora</translation>
        </message>
        <message>
            <source>Path/File access error: %1 (%2)</source>
            <translation>Error de acceso a la ruta o al archivo: %1 (%2)</translation>
        </message>
        <message>
            <source>not a regular file</source>
            <translation>no es un archivo normal</translation>
        </message>
        <message>
            <source>larger than %1 bytes</source>
            <translation>mayor de %1 bytes</translation>
        </message>
        <message>
            <source>Bad file name or number</source>
            <translation>Nombre o número de archivo incorrecto</translation>
        </message>
        <message>
            <source>File not found: %1</source>
            <translation>No se encontró el archivo: %1</translation>
        </message>
        <message>
            <source>Device I/O error: %1 (%2)</source>
            <translation>Error de entrada/salida del dispositivo: %1 (%2)</translation>
        </message>
        <message>
            <source>Bad file mode</source>
            <translation>Modo de archivo incorrecto</translation>
        </message>
        <message>
            <source>Device I/O error: %1</source>
            <translation>Error de entrada/salida del dispositivo: %1</translation>
        </message>
        <message>
            <source>Input past end of file</source>
            <translation>Lectura más allá del final del archivo</translation>
        </message>
        <message>
            <source>Line thick</source>
            <translation>Grosor</translation>
        </message>
        <message>
            <source>width</source>
            <translation>el ancho</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Ancho</translation>
        </message>
        <message>
            <source>height</source>
            <translation>el alto</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Alto</translation>
        </message>
        <message>
            <source>The width must be at most %1, not %2.</source>
            <translation>El ancho debe ser %1 como máximo, no %2.</translation>
        </message>
        <message>
            <source>The width must be at least %1, not %2.</source>
            <translation>El ancho debe ser al menos %1, no %2.</translation>
        </message>
        <message>
            <source> with a %1 of %2</source>
            <translation> con %1 en %2</translation>
        </message>
        <message>
            <source>gives too many cells for this page</source>
            <translation>hay demasiadas celdas para esta página</translation>
        </message>
        <message>
            <source>No cells of this size fit this paper; try a width and height of 0.5 inch.</source>
            <translation>No caben celdas de este tamaño en este papel; prueba con un ancho y un alto de 0,5 pulgadas.</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>Grosor</translation>
        </message>
        <message>
            <source>length</source>
            <translation>la longitud</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>Longitud</translation>
        </message>
        <message>
            <source>The length must be %1 for %2, not %3.</source>
            <translation>La longitud debe ser %1 para %2, no %3.</translation>
        </message>
        <message>
            <source>scaling factor</source>
            <translation>el factor de escala</translation>
        </message>
        <message>
            <source>Scaling Factor</source>
            <translation>Factor de escala</translation>
        </message>
        <message>
            <source>No length gives a honeycomb on this paper.</source>
            <translation>Ninguna longitud da un panal en este papel.</translation>
        </message>
        <message>
            <source>Hexagon grid, %1</source>
            <translation>Cuadrícula hexagonal, %1</translation>
        </message>
        <message>
            <source>a target</source>
            <translation>una diana</translation>
        </message>
        <message>
            <source>Hexagon target, %1, scale %2</source>
            <translation>Diana hexagonal, %1, escala %2</translation>
        </message>
        <message>
            <source>hexagons inscribed on an edge</source>
            <translation>hexágonos inscritos en un lado</translation>
        </message>
        <message>
            <source>Inscribed hexagons, %1, scale %2</source>
            <translation>Hexágonos inscritos, %1, escala %2</translation>
        </message>
        <message>
            <source>coefficient a</source>
            <translation>el coeficiente a</translation>
        </message>
        <message>
            <source>1, 0.5, 1/2 or -2</source>
            <translation>1; 0,5; 1/2 o -2</translation>
        </message>
        <message>
            <source>The thickness must be at most 32767 (only its whole part counts; under 2 it is drawn as 2), not %1.</source>
            <translation>El grosor debe ser 32767 como máximo (solo cuenta la parte entera; por debajo de 2 se dibuja con 2), no %1.</translation>
        </message>
        <message>
            <source>Parabola, y = %1x^2</source>
            <translation>Parábola, y = %1x^2</translation>
        </message>
        <message>
            <source>y = %1x^2</source>
            <translation>y = %1x^2</translation>
        </message>
        <message>
            <source>Puzzle pieces</source>
            <translation>Piezas de puzle</translation>
        </message>
        <message>
            <source>The printer's printable area, %1 x %2 in, is too small for the ruler page, which needs %3 x %4 in.</source>
            <translation>El área imprimible de la impresora, %1 × %2 pulg., es demasiado pequeña para la página de reglas, que necesita %3 × %4 pulg.</translation>
        </message>
        <message>
            <source>Ruler Page</source>
            <translation>Página de reglas</translation>
        </message>
        <message>
            <source>Ruler page</source>
            <translation>Página de reglas</translation>
        </message>
        <message>
            <source>Grid Pages: does this printer print at true size?</source>
            <translation>Grid Pages: ¿imprime esta impresora a tamaño real?</translation>
        </message>
        <message>
            <source>5 in</source>
            <translation>5 pulg.</translation>
        </message>
        <message>
            <source>10 cm</source>
            <translation>10 cm</translation>
        </message>
        <message>
            <source>Measure the rulers and the squares with a ruler of your own: the large square is 5 in</source>
            <translation>Mide las reglas y los cuadrados con una regla propia: el cuadrado grande mide 5 pulg.</translation>
        </message>
        <message>
            <source>(12.7 cm) on each side, the small one 10 cm (3.94 in). If they are off, the printer or its</source>
            <translation>(12,7 cm) de lado y el pequeño 10 cm (3,94 pulg.). Si no coinciden, la impresora o su</translation>
        </message>
        <message>
            <source>driver scales the pages: turn off "fit to page" or "scale to fit" in its settings, and print</source>
            <translation>controlador escala las páginas: desactiva «ajustar a la página» en su configuración e imprime</translation>
        </message>
        <message>
            <source>this page again.</source>
            <translation>de nuevo esta página.</translation>
        </message>
        <message>
            <source>The products of the table pass 32767</source>
            <translation>Los productos de la tabla pasan de 32767</translation>
        </message>
        <message>
            <source>Name this chart: </source>
            <translation>Ponle nombre a esta tabla: </translation>
        </message>
        <message>
            <source>Multiplication table, %1</source>
            <translation>Tabla de multiplicar, %1</translation>
        </message>
        <message>
            <source>Square grid, %1</source>
            <translation>Cuadrícula, %1</translation>
        </message>
        <message>
            <source>Centred squares, %1</source>
            <translation>Cuadrados centrados, %1</translation>
        </message>
        <message>
            <source>1 degree</source>
            <translation>1 grado</translation>
        </message>
        <message>
            <source>%1 degrees</source>
            <translation>%1 grados</translation>
        </message>
        <message>
            <source>angle</source>
            <translation>el ángulo</translation>
        </message>
        <message>
            <source>a number of degrees such as 60</source>
            <translation>un número de grados como 60</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Ángulo</translation>
        </message>
        <message>
            <source>The angle must be from 1 to 89 degrees (only its whole part counts), not %1.</source>
            <translation>El ángulo debe estar entre 1 y 89 grados (solo cuenta la parte entera), no %1.</translation>
        </message>
        <message>
            <source>at most %1 degrees</source>
            <translation>de %1 grados como máximo</translation>
        </message>
        <message>
            <source>from %1 to %2 degrees</source>
            <translation>de %1 a %2 grados</translation>
        </message>
        <message>
            <source>An %1 side at %2 does not fit on the page: make the length at most %3 %4 or the angle %5.</source>
            <translation>Un lado de %1 a %2 no cabe en la página: usa una longitud de %3 %4 como máximo o un ángulo %5.</translation>
        </message>
        <message>
            <source>A %1 side at %2 does not fit on the page: make the length at most %3 %4 or the angle %5.</source>
            <translation>Un lado de %1 a %2 no cabe en la página: usa una longitud de %3 %4 como máximo o un ángulo %5.</translation>
        </message>
        <message>
            <source>Length and Angle</source>
            <translation>Longitud y ángulo</translation>
        </message>
        <message>
            <source>The angle must be from %1 to %2 degrees for a length of %3, not %4.</source>
            <translation>Para una longitud de %3, el ángulo debe estar entre %1 y %2 grados, no %4.</translation>
        </message>
        <message>
            <source> at %1</source>
            <translation> a %1</translation>
        </message>
        <message>
            <source> at this angle</source>
            <translation> con este ángulo</translation>
        </message>
        <message>
            <source>No length gives a page at %1.</source>
            <translation>Ninguna longitud da una página a %1.</translation>
        </message>
        <message>
            <source>No length gives a page at %1 on this paper.</source>
            <translation>Ninguna longitud da una página a %1 en este papel.</translation>
        </message>
        <message>
            <source>Triangle grid, %1, %2 degrees</source>
            <translation>Cuadrícula triangular, %1, %2 grados</translation>
        </message>
        <message>
            <source>Great dodecahedron template</source>
            <translation>Plantilla del gran dodecaedro</translation>
        </message>
        <message>
            <source>Half cube template</source>
            <translation>Plantilla del medio cubo</translation>
        </message>
        <message>
            <source>One-sixth cube pyramid template</source>
            <translation>Plantilla de la pirámide de un sexto de cubo</translation>
        </message>
        <message>
            <source>Rhombi-cube template</source>
            <translation>Plantilla del romboedro</translation>
        </message>
        <message>
            <source>Rhombic dodecahedron template</source>
            <translation>Plantilla del dodecaedro rómbico</translation>
        </message>
        <message>
            <source>Print It still prints any side that fits the paper.</source>
            <translation>«Imprimir» sigue imprimiendo cualquier lado que quepa en el papel.</translation>
        </message>
        <message>
            <source>Type a side length such as 1.5 (inches), 4 cm or 30 mm.</source>
            <translation>Escribe una longitud de lado como 1,5 (pulgadas), 4 cm o 30 mm.</translation>
        </message>
        <message>
            <source>Type a side length of at least %1.</source>
            <translation>Escribe una longitud de lado de al menos %1.</translation>
        </message>
        <message>
            <source>A side of %1 is too small to show here.</source>
            <translation>Un lado de %1 es demasiado pequeño para mostrarlo aquí.</translation>
        </message>
        <message>
            <source>Print It tells the smallest side the page can take.</source>
            <translation>«Imprimir» indica el lado más pequeño que admite la página.</translation>
        </message>
        <message>
            <source>A side of %1 is too large to show here.</source>
            <translation>Un lado de %1 es demasiado grande para mostrarlo aquí.</translation>
        </message>
        <message>
            <source>Side Length</source>
            <translation>Longitud del lado</translation>
        </message>
        <message>
            <source>side length</source>
            <translation>la longitud del lado</translation>
        </message>
        <message>
            <source>that prints a whole net on it</source>
            <translation>que imprime en él una plantilla entera</translation>
        </message>
        <message>
            <source>No side length prints a whole net on this paper.</source>
            <translation>Ninguna longitud de lado imprime una plantilla entera en este papel.</translation>
        </message>
        <message>
            <source>%1, %2</source>
            <translation>%1, %2</translation>
        </message>
        <message>
            <source>The %1 is empty: %2.</source>
            <translation>El campo para %1 está vacío: %2.</translation>
        </message>
        <message>
            <source>"%1" can not be used for the %2: %3.</source>
            <translation>«%1» no sirve para %2: %3.</translation>
        </message>
        <message>
            <source>type a distance such as 0.5 or 1/2 (inches), 1 cm or 12 mm</source>
            <translation>escribe una distancia como 0,5 o 1/2 (pulgadas), 1 cm o 12 mm</translation>
        </message>
        <message>
            <source>distance between tics</source>
            <translation>la distancia entre marcas</translation>
        </message>
        <message>
            <source>type a distance %1</source>
            <translation>escribe una distancia %1</translation>
        </message>
        <message>
            <source>Distance</source>
            <translation>Distancia</translation>
        </message>
        <message>
            <source>The fill-in colour needs a distance of at least %1 %2 (at most %3 tics); "%4" gives %5 tics, so the strings are drawn without the colour.</source>
            <translation>El color de relleno necesita una distancia de al menos %1 %2 (%3 marcas como máximo); «%4» da %5 marcas, así que los hilos se dibujan sin el color.</translation>
        </message>
        <message>
            <source>Stick curves, %1 degrees, %2 %3</source>
            <translation>Bordado de curvas, %1 grados, %2 %3</translation>
        </message>
        <message>
            <source>MultiDrawing1 draws the angles 10, 20, ... up to the typed angle, which can be at most 170 degrees</source>
            <translation>Multidibujo1 dibuja los ángulos 10, 20, ... hasta el ángulo escrito, que puede ser de 170 grados como máximo</translation>
        </message>
        <message>
            <source>Angle Error</source>
            <translation>Error de ángulo</translation>
        </message>
        <message>
            <source>MultiDrawing1 takes a distance from %1 to %2</source>
            <translation>Multidibujo1 admite una distancia de %1 a %2</translation>
        </message>
        <message>
            <source>You must enter an angle &gt;10 and &lt; 170</source>
            <translation>Debes escribir un ángulo &gt; 10 y &lt; 170</translation>
        </message>
        <message>
            <source>a number of degrees such as 54</source>
            <translation>un número de grados como 54</translation>
        </message>
        <message>
            <source>%1; the angle box is empty.</source>
            <translation>%1; la casilla del ángulo está vacía.</translation>
        </message>
        <message>
            <source>%1; "%2" is not such an angle.</source>
            <translation>%1; «%2» no es un ángulo así.</translation>
        </message>
        <message>
            <source>Subscript out of range</source>
            <translation>Subíndice fuera del intervalo</translation>
        </message>
        <message>
            <source>String art, %1 tics</source>
            <translation>Arte de hilos, %1 marcas</translation>
        </message>
        <message>
            <source>Steps must be a whole number such as 10, not %1.</source>
            <translation>Los pasos deben ser un número entero como 10, no %1.</translation>
        </message>
        <message>
            <source>The interval must be a whole number of thousandths of seconds such as 500, not %1. The timer keeps its interval of %2.</source>
            <translation>El intervalo debe ser un número entero de milésimas de segundo como 500, no %1. El temporizador mantiene su intervalo de %2.</translation>
        </message>
        <message>
            <source>%1 files (*.%2)</source>
            <translation>Archivos %1 (*.%2)</translation>
        </message>
        <message>
            <source>Run-time error: %1</source>
            <translation>Error en tiempo de ejecución: %1</translation>
        </message>
        <message>
            <source>Out of memory: the command needed more memory than there is, and was stopped.</source>
            <translation>Memoria insuficiente: la orden necesitaba más memoria de la que hay y se detuvo.</translation>
        </message>
        <message>
            <source>Run-time error: an unexpected fault stopped the command.</source>
            <translation>Error en tiempo de ejecución: un fallo inesperado detuvo la orden.</translation>
        </message>
        <message>
            <source>Invalid property value: a timer interval must be from 0 to 65535</source>
            <translation>Valor de propiedad no válido: el intervalo de un temporizador debe estar entre 0 y 65535</translation>
        </message>
        <message>
            <source>The number of tics on each line is empty: type a whole number such as 15.</source>
            <translation>El número de marcas en cada línea está vacío: escribe un número entero como 15.</translation>
        </message>
        <message>
            <source>number of tics on each line</source>
            <translation>el número de marcas en cada línea</translation>
        </message>
        <message>
            <source>a whole number such as 15</source>
            <translation>un número entero como 15</translation>
        </message>
        <message>
            <source>File: %1 could not be saved: %2.</source>
            <translation>Archivo: %1 no se pudo guardar: %2.</translation>
        </message>
        <message>
            <source>"%1"</source>
            <translation>«%1»</translation>
        </message>
        <message>
            <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
            <translation>no está definido ni DISPLAY ni WAYLAND_DISPLAY</translation>
        </message>
        <message>
            <source>the X display %1 does not answer</source>
            <translation>la pantalla X %1 no responde</translation>
        </message>
        <message>
            <source>the X display answers, but Qt's X11 support (package libqt6gui6) is missing</source>
            <translation>la pantalla X responde, pero falta el soporte de X11 de Qt (paquete libqt6gui6)</translation>
        </message>
        <message>
            <source>the Wayland display %1 does not answer</source>
            <translation>la pantalla Wayland %1 no responde</translation>
        </message>
        <message>
            <source>the Wayland display answers, but Qt's Wayland support (package qt6-wayland) is not installed</source>
            <translation>la pantalla Wayland responde, pero el soporte de Wayland de Qt (paquete qt6-wayland) no está instalado</translation>
        </message>
        <message>
            <source>QT_QPA_PLATFORM is %1, and %2</source>
            <translation>QT_QPA_PLATFORM es %1, y %2</translation>
        </message>
        <message>
            <source>no display (%1); Grid Pages opens windows and needs a desktop session.</source>
            <translation>no hay pantalla (%1); Grid Pages abre ventanas y necesita una sesión de escritorio.</translation>
        </message>
        <message>
            <source>; its old content could not be put back (%1)</source>
            <translation>; no se pudo restaurar su contenido anterior (%1)</translation>
        </message>
        <message>
            <source>Prick each hole. Stitch 1 to 1, 2 to 2, ... The curve appears where the threads cross.</source>
            <translation>Pincha cada agujero. Cose el 1 con el 1, el 2 con el 2, ... La curva aparece donde se cruzan los hilos.</translation>
        </message>
        <message>
            <source>%1 x %2 in</source>
            <translation>%1 × %2 pulg.</translation>
        </message>
        <message>
            <source>A stitch card needs holes at least %1 apart, so %2 is too small a distance between tics.</source>
            <translation>Una tarjeta de bordado necesita agujeros separados al menos %1, así que %2 es una distancia entre marcas demasiado pequeña.</translation>
        </message>
        <message>
            <source>At a distance between tics of %1 the arms hold fewer than 3 holes each; a stitch card needs 3 or more: type a distance of at most %2.</source>
            <translation>Con una distancia entre marcas de %1, los lados tienen menos de 3 agujeros cada uno; una tarjeta de bordado necesita 3 o más: escribe una distancia de %2 como mucho.</translation>
        </message>
        <message>
            <source>The holes are too close together for numbers, so the card has none.
Numbers need a distance between tics of at least %1.</source>
            <translation>Los agujeros están demasiado juntos para llevar números, así que la tarjeta no tiene.
Los números necesitan una distancia entre marcas de al menos %1.</translation>
        </message>
        <message>
            <source>The holes are too close together for numbers, so the card has none.</source>
            <translation>Los agujeros están demasiado juntos para llevar números, así que la tarjeta no tiene.</translation>
        </message>
        <message>
            <source>At a distance between tics of %1 the stitch card is %2, larger than the printable area of %3: type a smaller distance.</source>
            <translation>Con una distancia entre marcas de %1, la tarjeta de bordado mide %2, más que el área imprimible de %3: escribe una distancia menor.</translation>
        </message>
        <message>
            <source>Stitch card, %1 degrees, %2 %3</source>
            <translation>Tarjeta de bordado, %1 grados, %2 %3</translation>
        </message>
        <message>
            <source>A stitch card needs 3 or more holes on each side, so the number of tics on each line must be 2 or more.</source>
            <translation>Una tarjeta de bordado necesita 3 agujeros o más en cada lado, así que el número de marcas en cada línea debe ser 2 o más.</translation>
        </message>
        <message>
            <source>With %1 tics on each line the holes of the drawing's shortest side are less than %2 apart, too close to prick: type at most %3 tics for a stitch card.</source>
            <translation>Con %1 marcas en cada línea, los agujeros del lado más corto del dibujo están a menos de %2, demasiado juntos para pincharlos: escribe como mucho %3 marcas para una tarjeta de bordado.</translation>
        </message>
        <message>
            <source>The drawing has a side too short for 3 holes %1 apart, so it gives no stitch card.</source>
            <translation>El dibujo tiene un lado demasiado corto para 3 agujeros separados %1, así que no da tarjeta de bordado.</translation>
        </message>
        <message>
            <source>The holes are too close together for numbers, so the card has none.
Numbers need %1 tics on each line or fewer.</source>
            <translation>Los agujeros están demasiado juntos para llevar números, así que la tarjeta no tiene.
Los números necesitan %1 marcas en cada línea o menos.</translation>
        </message>
        <message>
            <source>With %1 tics on each line the stitch card has too many holes for one page: type fewer tics.</source>
            <translation>Con %1 marcas en cada línea, la tarjeta de bordado tiene demasiados agujeros para una página: escribe menos marcas.</translation>
        </message>
        <message>
            <source>The stitch card of this drawing is %1, larger than the printable area of %2.</source>
            <translation>La tarjeta de bordado de este dibujo mide %1, más que el área imprimible de %2.</translation>
        </message>
        <message>
            <source>Stitch card, %1 tics</source>
            <translation>Tarjeta de bordado, %1 marcas</translation>
        </message>
        <message>
            <source>Print a Stitch &amp;Card</source>
            <translation>Imprimir una &amp;tarjeta de bordado</translation>
        </message>
        <message>
            <source>the Stitch Card</source>
            <translation>la tarjeta de bordado</translation>
        </message>
        <message>
            <source>Number of tics</source>
            <translation>Número de marcas</translation>
        </message>
        <message>
            <source>You may not print a shape with less than three points</source>
            <translation>No puedes imprimir una figura de menos de tres puntos</translation>
        </message>
        <message>
            <source>Need More Points</source>
            <translation>Faltan puntos</translation>
        </message>
    </context>
    <context>
        <name>PagePreview</name>
        <message>
            <source>"Print" saves it as a PDF file in the folder "%1".</source>
            <translation>«Imprimir» la guarda como archivo PDF en la carpeta «%1».</translation>
        </message>
        <message>
            <source>"Print" sends it to the printer "%1", %2.</source>
            <translation>«Imprimir» la envía a la impresora «%1», %2.</translation>
        </message>
        <message>
            <source>%1 paper, %2 x %3 in; printable area %4 x %5 in.</source>
            <translation>Papel %1, %2 × %3 pulg.; área imprimible %4 × %5 pulg.</translation>
        </message>
        <message>
            <source>Preview: %1</source>
            <translation>Vista previa: %1</translation>
        </message>
        <message>
            <source>Show printable &amp;area</source>
            <translation>&amp;Mostrar área imprimible</translation>
        </message>
        <message>
            <source>The screen does not report its size, so "Actual Size" may not show the page at its true size.</source>
            <translation>La pantalla no indica su tamaño, así que «Tamaño real» puede no mostrar la página a su tamaño verdadero.</translation>
        </message>
        <message>
            <source>&amp;Print</source>
            <translation>&amp;Imprimir</translation>
        </message>
        <message>
            <source>&amp;Save as PDF...</source>
            <translation>&amp;Guardar como PDF...</translation>
        </message>
        <message>
            <source>Zoom &amp;Out</source>
            <translation>&amp;Alejar</translation>
        </message>
        <message>
            <source>Zoom &amp;In</source>
            <translation>A&amp;cercar</translation>
        </message>
        <message>
            <source>&amp;Whole Page</source>
            <translation>Página &amp;entera</translation>
        </message>
        <message>
            <source>Page &amp;Width</source>
            <translation>A&amp;ncho de página</translation>
        </message>
        <message>
            <source>Actual Si&amp;ze</source>
            <translation>&amp;Tamaño real</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>Ce&amp;rrar</translation>
        </message>
        <message>
            <source>The printer is calibrated: the page is drawn on the printable area made smaller by its factors and prints %1; a PDF file saved from here is as drawn.</source>
            <translation>La impresora está calibrada: la página se dibuja en el área imprimible reducida por sus factores y se imprime %1; un archivo PDF guardado desde aquí queda tal como se dibuja.</translation>
        </message>
    </context>
    <context>
        <name>PrintStrip</name>
        <message>
            <source>Choose the printer and copies</source>
            <translation>Elegir la impresora y las copias</translation>
        </message>
        <message>
            <source>Where the page went</source>
            <translation>Adónde fue la página</translation>
        </message>
        <message>
            <source>&amp;To: %1</source>
            <translation>&amp;Destino: %1</translation>
        </message>
    </context>
    <context>
        <name>PrinterChoiceBox</name>
        <message>
            <source>Printer and Copies</source>
            <translation>Impresora y copias</translation>
        </message>
        <message>
            <source>The system's default printer</source>
            <translation>Impresora predeterminada del sistema</translation>
        </message>
        <message>
            <source>The system's default printer (%1)</source>
            <translation>Impresora predeterminada del sistema (%1)</translation>
        </message>
        <message>
            <source>%1 (not set up)</source>
            <translation>%1 (no configurada)</translation>
        </message>
        <message>
            <source>Printers</source>
            <translation>Impresoras</translation>
        </message>
        <message>
            <source>The print service does not answer, so its printers are not listed.</source>
            <translation>El servicio de impresión no responde, así que sus impresoras no aparecen.</translation>
        </message>
        <message>
            <source>&amp;Printer:</source>
            <translation>&amp;Impresora:</translation>
        </message>
        <message>
            <source>&amp;Copies of each page:</source>
            <translation>Co&amp;pias de cada página:</translation>
        </message>
        <message>
            <source>The printer and copies chosen hold until Grid Pages ends: they could not be kept for the next time in "%1".</source>
            <translation>La impresora y las copias elegidas valen hasta que Grid Pages se cierre: no se pudieron guardar para la próxima vez en «%1».</translation>
        </message>
        <message>
            <source>Pages print on %1.</source>
            <translation>Las páginas se imprimen en %1.</translation>
        </message>
        <message>
            <source>Calibrate with the R&amp;uler Page...</source>
            <translation>Calibrar con la página de re&amp;glas...</translation>
        </message>
        <message>
            <source>R&amp;eset</source>
            <translation>Re&amp;stablecer</translation>
        </message>
        <message>
            <source>The calibration of the printer "%1" could not be reset in "%2".</source>
            <translation>No se pudo restablecer en «%2» la calibración de la impresora «%1».</translation>
        </message>
        <message>
            <source>Pages are saved as PDF files in the folder given with --pdf just now, and PDF files always stay exact.</source>
            <translation>Ahora las páginas se guardan como archivos PDF en la carpeta indicada con --pdf, y los archivos PDF siempre quedan exactos.</translation>
        </message>
        <message>
            <source>PDF files, saved or with --pdf, always stay exact.</source>
            <translation>Los archivos PDF, guardados o con --pdf, siempre quedan exactos.</translation>
        </message>
        <message>
            <source>With no default printer known, there is none to calibrate: choose a printer to calibrate it. %1</source>
            <translation>No se conoce ninguna impresora predeterminada, así que no hay ninguna que calibrar: elige una impresora para calibrarla. %1</translation>
        </message>
        <message>
            <source>Calibrated: pages sent to "%1" print %2, to come out at true size on it. %3</source>
            <translation>Calibrada: las páginas enviadas a «%1» se imprimen %2, para salir en ella a tamaño real. %3</translation>
        </message>
        <message>
            <source>Not calibrated: pages sent to "%1" print as drawn. %2</source>
            <translation>Sin calibrar: las páginas enviadas a «%1» se imprimen tal como se dibujan. %2</translation>
        </message>
    </context>
    <context>
        <name>SquareGridForm</name>
        <message>
            <source>Squares</source>
            <translation>Cuadrados</translation>
        </message>
        <message>
            <source>Width (inches)</source>
            <translation>Ancho (pulgadas)</translation>
        </message>
        <message>
            <source>Print It</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>Height (inches)</source>
            <translation>Alto (pulgadas)</translation>
        </message>
        <message>
            <source>Line thick</source>
            <translation>Grosor</translation>
        </message>
        <message>
            <source>Puzzle Shape Thing</source>
            <translation>Piezas de puzle</translation>
        </message>
        <message>
            <source>Puzzle Shapes</source>
            <translation>Piezas de puzle</translation>
        </message>
    </context>
    <context>
        <name>TemplateForm</name>
        <message>
            <source>Great Dodecagon Template</source>
            <translation>Plantilla de gran dodecaedro</translation>
        </message>
        <message>
            <source>Side Length (inches)</source>
            <translation>Longitud del lado (pulgadas)</translation>
        </message>
        <message>
            <source>This makes a template for a Great Dodecagon, raised five pointed stars on each face.</source>
            <translation>Esto imprime la plantilla de un gran dodecaedro, con estrellas de cinco puntas en relieve en cada cara.</translation>
        </message>
        <message>
            <source>Cut around the outer edge.  Fold the solid lines forward and the dotted line back.</source>
            <translation>Recorta por el borde exterior. Dobla las líneas continuas hacia delante y las punteadas hacia atrás.</translation>
        </message>
        <message>
            <source>What is it?</source>
            <translation>¿Qué es?</translation>
        </message>
        <message>
            <source>The you will print a template on paper like the one shown on this screen.  if you change the length of a side you must exit then return to refresh the screen to see the size.  You need two star like shapes to make the solid.</source>
            <translation>Imprimirás una plantilla como la que se ve en pantalla. Si cambias la longitud del lado, sal y vuelve a entrar para ver el nuevo tamaño. Para hacer el cuerpo necesitas dos piezas en forma de estrella.</translation>
        </message>
        <message>
            <source>How do I put it together?</source>
            <translation>¿Cómo se monta?</translation>
        </message>
        <message>
            <source>Fold the dotted lines back and the solid lines forward.  Fold the triangles together to make small pyramids.  These pyramids fold into the solid.  When you get all the pyramids together you have a star with extra pyramids off each edge.  Once you get the two stars with extra pyramids off each edge done.  Tape the two of them together so the extra pyramids alternate around the middle of the solid.</source>
            <translation>Dobla las líneas punteadas hacia atrás y las continuas hacia delante. Junta los triángulos para formar pequeñas pirámides. Con estas pirámides se forma el cuerpo. Al unir todas las pirámides tienes una estrella con una pirámide extra en cada arista. Cuando tengas las dos estrellas, pégalas con cinta de modo que las pirámides extra se alternen alrededor del centro del cuerpo.</translation>
        </message>
        <message>
            <source>Folding Half Cube Template</source>
            <translation>Plantilla de medio cubo plegable</translation>
        </message>
        <message>
            <source>Side Length : (inches)</source>
            <translation>Longitud del lado: (pulgadas)</translation>
        </message>
        <message>
            <source>This makes a template for the folding puzzle which forms a cube and a stellated solid.</source>
            <translation>Esto imprime la plantilla del rompecabezas plegable que forma un cubo y un sólido estrellado.</translation>
        </message>
        <message>
            <source>Cut on solid lines, fold on the dashed lines.  Tape where the edges meet.</source>
            <translation>Corta por las líneas continuas y dobla por las discontinuas. Pega con cinta donde se juntan los bordes.</translation>
        </message>
        <message>
            <source>Info #1</source>
            <translation>Info n.º 1</translation>
        </message>
        <message>
            <source>You should see 6 congruent shapes here.  They are made up of 3 squares and 6 triangles.  Some lines overlap.  Cut on all the solid lines to cut them out.  Fold on the dotted to get a shape which is half of a cube.  The triangle vertexes will all meet at what would be the center of the cube.  Two of these shapes will form a cube.</source>
            <translation>Aquí deberías ver 6 figuras congruentes, formadas por 3 cuadrados y 6 triángulos. Algunas líneas se solapan. Recórtalas por todas las líneas continuas. Dobla por las punteadas para obtener una figura que es la mitad de un cubo. Los vértices de los triángulos se juntan en el centro del cubo. Dos de estas figuras forman un cubo.</translation>
        </message>
        <message>
            <source>8 half cubes forms a Cube and Stellated shape</source>
            <translation>8 medios cubos forman un cubo y un sólido estrellado</translation>
        </message>
        <message>
            <source>You can place 8 of these together to form a large cube.  The large cube has a large hole in it which is a stellated shape.  You may also place 8 half-cubes together to get the stellated solid.  If you tape the half-cubes together just right (8 symmetrical unions), you may bend or fold the half cubes from the cube to the Stellated shape and back.</source>
            <translation>Puedes juntar 8 para formar un cubo grande. El cubo grande tiene dentro un gran hueco que es un sólido estrellado. También puedes juntar 8 medios cubos para obtener el sólido estrellado. Si los pegas justo como debe ser (8 uniones simétricas), puedes plegar los medios cubos del cubo al sólido estrellado y volver.</translation>
        </message>
        <message>
            <source>Folding One-Sixth Cube Pyramid</source>
            <translation>Pirámide plegable de un sexto de cubo</translation>
        </message>
        <message>
            <source>Side Length: (inches)</source>
            <translation>Longitud del lado: (pulgadas)</translation>
        </message>
        <message>
            <source>This makes a pyramid which is one-sixth of a cube. Use it to make the stellated octahedron which folds.  You need 24 of them.</source>
            <translation>Esto imprime una pirámide que es un sexto de cubo. Sirve para hacer el octaedro estrellado plegable. Necesitas 24.</translation>
        </message>
        <message>
            <source>Cut on the solid and fold on the dotted lines.  Tape where the edges meet.</source>
            <translation>Corta por las líneas continuas y dobla por las punteadas. Pega con cinta donde se juntan los bordes.</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>You should see 4 congruent shapes here.  They are made up of 1 squares and 4 triangles.  Cut on all the solid lines to cut them out.  Fold on the dotted to get a shape which is one-sixth of a cube.  The triangle vertexes will all meet at what would be the center of the cube.  Six of these shapes will form a cube.</source>
            <translation>Aquí deberías ver 4 figuras congruentes, formadas por 1 cuadrado y 4 triángulos. Recórtalas por todas las líneas continuas. Dobla por las punteadas para obtener una figura que es un sexto de cubo. Los vértices de los triángulos se juntan en el centro del cubo. Seis de estas figuras forman un cubo.</translation>
        </message>
        <message>
            <source>You can place 3 of these together to form a half cube.  Use 8 of the half cubes to make a stellated shape.  If you tape the half-cubes together just right (8 symmetrical unions), you may bend or fold the half cubes from the cube to the Stellated shape and back to a cube.</source>
            <translation>Puedes juntar 3 para formar medio cubo. Con 8 medios cubos se hace un sólido estrellado. Si los pegas justo como debe ser (8 uniones simétricas), puedes plegar los medios cubos del cubo al sólido estrellado y volver al cubo.</translation>
        </message>
        <message>
            <source>RhombusCube Layout Printing</source>
            <translation>Impresión de la plantilla de romboedro</translation>
        </message>
        <message>
            <source>This makes a template for the folding puzzle to form four rhombus faced dodecahedrons.</source>
            <translation>Esto imprime la plantilla del rompecabezas plegable que forma cuatro dodecaedros rómbicos.</translation>
        </message>
        <message>
            <source>Cut on the solid lines and fold on the dashed lines.</source>
            <translation>Corta por las líneas continuas y dobla por las discontinuas.</translation>
        </message>
        <message>
            <source>This is called a rhombi-cube because it has 6 congruent faces which are Rhombi.  Like taking a square and slide it to get a rhombus.  Take a cube and slide all its faces to get a 'rhombi-cube'.  Four of the rhombi-cubes form a packing dodecahedron.  You may note the Bee-hive like interfaces at each vertex.</source>
            <translation>Se llama romboedro porque tiene 6 caras congruentes que son rombos. Igual que un cuadrado se desliza para obtener un rombo, se deslizan todas las caras de un cubo para obtener un «romboedro». Cuatro romboedros forman un dodecaedro que llena el espacio. En cada vértice se ven uniones como las de un panal.</translation>
        </message>
        <message>
            <source>Connecting them</source>
            <translation>Cómo unirlos</translation>
        </message>
        <message>
            <source>If you connect 16 of the rhombi-cubes in a particular orientation, you can fold them into 4 of the dodecahedrons.  The 4 dodecahedrons can be in different orientations to each other.  One certain connection will fold from one orientation of the dodecahedrons to another.</source>
            <translation>Si unes 16 romboedros con una orientación concreta, puedes plegarlos en 4 dodecaedros. Los 4 dodecaedros pueden tener orientaciones distintas entre sí. Una unión concreta se pliega de una orientación de los dodecaedros a otra.</translation>
        </message>
        <message>
            <source>Rhombus Dodecahedron Template</source>
            <translation>Plantilla de dodecaedro rómbico</translation>
        </message>
        <message>
            <source>If you print more than one template, you will cut out a smaller rhombi.  Remove them.   The template only contains large rhombi.</source>
            <translation>Si imprimes más de una plantilla, recortarás también rombos más pequeños. Quítalos. La plantilla solo contiene rombos grandes.</translation>
        </message>
        <message>
            <source>Cut on the solid lines.  Fold on the dashed lines.</source>
            <translation>Corta por las líneas continuas. Dobla por las discontinuas.</translation>
        </message>
        <message>
            <source>This shape is formed by 12 faces.  It can also be made up using 4 rhombi-cubes.  This shape is a packing solid.  It packs space without gaps and Bees use something similar.</source>
            <translation>Este cuerpo tiene 12 caras. También se puede formar con 4 romboedros. Llena el espacio sin huecos, y las abejas usan algo parecido.</translation>
        </message>
        <message>
            <source>Print It</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>Template preview</source>
            <translation>Vista previa de la plantilla</translation>
        </message>
        <message>
            <source>Nets for a side length of %1, at 5/9 of their printed size</source>
            <translation>Plantillas para una longitud de lado de %1, a 5/9 de su tamaño impreso</translation>
        </message>
        <message>
            <source>nothing</source>
            <translation>nada</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Plantilla</translation>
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
            <translation>Explosión</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Archivo</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>Samples</source>
            <translation>Ejemplos</translation>
        </message>
        <message>
            <source>Runner</source>
            <translation>Corredor</translation>
        </message>
        <message>
            <source>Squares</source>
            <translation>Cuadrados</translation>
        </message>
        <message>
            <source>Triangles</source>
            <translation>Triángulos</translation>
        </message>
        <message>
            <source>Matrix for points:</source>
            <translation>Matriz de puntos:</translation>
        </message>
        <message>
            <source>Choice</source>
            <translation>Elección</translation>
        </message>
        <message>
            <source>Scalar</source>
            <translation>Escalar</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Arriba</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Dcha.</translation>
        </message>
        <message>
            <source>Multiplier</source>
            <translation>Matriz</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Inicio</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Fin</translation>
        </message>
        <message>
            <source>Steps</source>
            <translation>Pasos</translation>
        </message>
        <message>
            <source>This is a matrix multiplier which will change the shape.  The Steps number is the only part used.</source>
            <translation>Es un multiplicador matricial que cambia la figura. Solo se usa el número de pasos.</translation>
        </message>
        <message>
            <source>Begin</source>
            <translation>Iniciar</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Parar</translation>
        </message>
        <message>
            <source>New Graph</source>
            <translation>Borrar</translation>
        </message>
        <message>
            <source>Plot Points</source>
            <translation>Dibujar</translation>
        </message>
        <message>
            <source>Point %1 x</source>
            <translation>Punto %1 x</translation>
        </message>
        <message>
            <source>Point %1 y</source>
            <translation>Punto %1 y</translation>
        </message>
        <message>
            <source>Multiplier row 1 column 1</source>
            <translation>Matriz fila 1 columna 1</translation>
        </message>
        <message>
            <source>Multiplier row 1 column 2</source>
            <translation>Matriz fila 1 columna 2</translation>
        </message>
        <message>
            <source>Multiplier row 2 column 1</source>
            <translation>Matriz fila 2 columna 1</translation>
        </message>
        <message>
            <source>Multiplier row 2 column 2</source>
            <translation>Matriz fila 2 columna 2</translation>
        </message>
        <message>
            <source>Explode It graph</source>
            <translation>Gráfico de «Explosión»</translation>
        </message>
        <message>
            <source>A shape of %1 point on a pair of axes, step %2%3</source>
            <translation>Una figura de %1 punto en unos ejes de coordenadas, paso %2%3</translation>
        </message>
        <message>
            <source>A shape of %1 points on a pair of axes, step %2%3</source>
            <translation>Una figura de %1 puntos en unos ejes de coordenadas, paso %2%3</translation>
        </message>
        <message>
            <source>, animating</source>
            <translation>, en animación</translation>
        </message>
        <message>
            <source>start value</source>
            <translation>el valor inicial</translation>
        </message>
        <message>
            <source>end value</source>
            <translation>el valor final</translation>
        </message>
        <message>
            <source>matrix entry</source>
            <translation>el coeficiente de la matriz</translation>
        </message>
        <message>
            <source>0.5, 1,5 or 1/2</source>
            <translation>0.5; 1,5 o 1/2</translation>
        </message>
        <message>
            <source>"%1" can not be used for Steps: Steps must be a number from 1 to %2, the animation takes that many steps from Start to End before it begins again.</source>
            <translation>«%1» no sirve para los pasos: deben ser un número de 1 a %2, los pasos que da la animación de Inicio a Fin antes de volver a empezar.</translation>
        </message>
        <message>
            <source>"%1" can not be used for Steps with Up chosen: Steps can be at most %2, the shape cannot climb further.</source>
            <translation>«%1» no sirve para los pasos con «Arriba» elegido: pueden ser %2 como máximo, la figura no puede subir más.</translation>
        </message>
        <message>
            <source>With Up chosen the shape can climb at most %1 steps, and Steps is %2. The animation has stopped; press Begin to start it again.</source>
            <translation>Con «Arriba», la figura puede subir %1 pasos como máximo, y los pasos son %2. La animación se ha detenido; pulsa «Iniciar» para empezar de nuevo.</translation>
        </message>
        <message>
            <source>Enter the interval in thousandths of seconds</source>
            <translation>Escribe el intervalo en milésimas de segundo</translation>
        </message>
        <message>
            <source>Time interval</source>
            <translation>Intervalo de tiempo</translation>
        </message>
        <message>
            <source>"%1" can not be used for the interval: it must be a whole number of thousandths of seconds from 0 to 32767. The timer keeps its interval of %2.</source>
            <translation>«%1» no sirve como intervalo: debe ser un número entero de milésimas de segundo de 0 a 32767. El temporizador mantiene su intervalo de %2.</translation>
        </message>
    </context>
    <context>
        <name>frmGrids</name>
        <message>
            <source>Types of Grid Pages</source>
            <translation>Tipos de hojas cuadriculadas</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>&amp;Printer</source>
            <translation>Im&amp;presora</translation>
        </message>
        <message>
            <source>Printer and &amp;Copies...</source>
            <translation>Impresora y &amp;copias...</translation>
        </message>
        <message>
            <source>Print a &amp;Ruler Page</source>
            <translation>Imprimir una página de &amp;reglas</translation>
        </message>
        <message>
            <source>the Ruler Page</source>
            <translation>Página de reglas</translation>
        </message>
        <message>
            <source>Printer and &amp;Copies (%1)...</source>
            <translation>Impresora y &amp;copias (%1)...</translation>
        </message>
        <message>
            <source>&amp;Language</source>
            <translation>&amp;Idioma</translation>
        </message>
        <message>
            <source>&amp;System</source>
            <translation>Idioma del &amp;sistema</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>&amp;Acerca de</translation>
        </message>
        <message>
            <source>Grid Pages, version %1

Grid paper, polyhedron nets, string art and a matrix animation for geometry lessons, printed at true size.

Pages print on %2.</source>
            <translation>Grid Pages, versión %1

Papel cuadriculado, desarrollos de poliedros, arte de hilos y una animación con matrices para las clases de geometría, impresos a tamaño real.

Las páginas se imprimen en %2.</translation>
        </message>
        <message>
            <source>About Grid Pages</source>
            <translation>Acerca de Grid Pages</translation>
        </message>
        <message>
            <source>The language could not be kept in "%1".</source>
            <translation>No se pudo guardar el idioma en «%1».</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>Grid Pages speaks the language chosen when it is started again.</source>
            <translation>Grid Pages hablará el idioma elegido cuando se vuelva a abrir.</translation>
        </message>
    </context>
    <context>
        <name>frmHexagon</name>
        <message>
            <source>Hexagons</source>
            <translation>Hexágonos</translation>
        </message>
        <message>
            <source>Length (inches)</source>
            <translation>Longitud (pulgadas)</translation>
        </message>
        <message>
            <source>Print It</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>Thickness (points)</source>
            <translation>Grosor (puntos)</translation>
        </message>
        <message>
            <source>Inscribed on edge</source>
            <translation>Inscritos en un lado</translation>
        </message>
        <message>
            <source>Scaling Factor:</source>
            <translation>Factor de escala:</translation>
        </message>
        <message>
            <source>Target</source>
            <translation>Diana</translation>
        </message>
        <message>
            <source>Hexagon Grid</source>
            <translation>Cuadrícula hexagonal</translation>
        </message>
        <message>
            <source>Inscribed on Edge</source>
            <translation>Inscritos en un lado</translation>
        </message>
    </context>
    <context>
        <name>frmParabola</name>
        <message>
            <source>Draw a Parabola</source>
            <translation>Dibujar una parábola</translation>
        </message>
        <message>
            <source>Width (a x^2)  a=</source>
            <translation>Coeficiente (a x^2)  a=</translation>
        </message>
        <message>
            <source>Graph It</source>
            <translation>Dibujar</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>Thickness (points)</source>
            <translation>Grosor (puntos)</translation>
        </message>
        <message>
            <source>Parabola Graph</source>
            <translation>Gráfica de la parábola</translation>
        </message>
    </context>
    <context>
        <name>frmSquares</name>
        <message>
            <source>Squares</source>
            <translation>Cuadrados</translation>
        </message>
        <message>
            <source>Multiplication table</source>
            <translation>Tabla de multiplicar</translation>
        </message>
    </context>
    <context>
        <name>frmSquares2</name>
        <message>
            <source>Centered Squares</source>
            <translation>Cuadrados centrados</translation>
        </message>
    </context>
    <context>
        <name>frmStickCurves</name>
        <message>
            <source>Stick Curves</source>
            <translation>Bordado de curvas</translation>
        </message>
        <message>
            <source>Angle =</source>
            <translation>Ángulo =</translation>
        </message>
        <message>
            <source>Distance=</source>
            <translation>Distancia=</translation>
        </message>
        <message>
            <source>Draw It</source>
            <translation>Dibujar</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>MultiDrawing1</source>
            <translation>Multidibujo1</translation>
        </message>
        <message>
            <source>Print It</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Double side it</source>
            <translation>Duplicar el lado</translation>
        </message>
        <message>
            <source>Fill-in Color</source>
            <translation>Color de relleno</translation>
        </message>
        <message>
            <source>Random Color</source>
            <translation>Color aleatorio</translation>
        </message>
        <message>
            <source>Both Sides = </source>
            <translation>Dos lados = </translation>
        </message>
        <message>
            <source>No Color</source>
            <translation>Sin color</translation>
        </message>
        <message>
            <source>Stick curves drawing area</source>
            <translation>Área de dibujo del bordado de curvas</translation>
        </message>
        <message>
            <source>Draw It draws an angle of %1 degrees with tics %2 apart, %3, %4</source>
            <translation>Dibujar traza un ángulo de %1 grados con marcas separadas %2, %3, %4</translation>
        </message>
        <message>
            <source>doubled into a rhombus</source>
            <translation>duplicado en rombo</translation>
        </message>
        <message>
            <source>one side</source>
            <translation>un lado</translation>
        </message>
        <message>
            <source>not coloured</source>
            <translation>sin color</translation>
        </message>
        <message>
            <source>both sides in one colour</source>
            <translation>ambos lados de un color</translation>
        </message>
        <message>
            <source>in random colours</source>
            <translation>en colores aleatorios</translation>
        </message>
    </context>
    <context>
        <name>frmString2</name>
        <message>
            <source>String Art Point Plotting</source>
            <translation>Arte de hilos por puntos</translation>
        </message>
        <message>
            <source>Clear It</source>
            <translation>Borrar</translation>
        </message>
        <message>
            <source>Number of tics on each line:</source>
            <translation>Marcas en cada línea:</translation>
        </message>
        <message>
            <source>Click in the area.  After the third point is set the Strings will be connected.</source>
            <translation>Haz clic en el área. Tras el tercer punto, los hilos quedarán unidos.</translation>
        </message>
        <message>
            <source>The area is anywhereat the right, click with longer segments</source>
            <translation>El área está a la derecha; haz clic lejos para segmentos largos</translation>
        </message>
        <message>
            <source> Set Position  X    ,   Y</source>
            <translation> Fijar posición  X    ,   Y</translation>
        </message>
        <message>
            <source>Click here to use the point you enter.</source>
            <translation>Haz clic aquí para usar el punto que escribas.</translation>
        </message>
        <message>
            <source>Current Position</source>
            <translation>Posición actual</translation>
        </message>
        <message>
            <source>Color lines</source>
            <translation>Líneas de color</translation>
        </message>
        <message>
            <source>Change Colors</source>
            <translation>Cambiar colores</translation>
        </message>
        <message>
            <source>Start or stop the line to change colors</source>
            <translation>Activar o detener el cambio de color de las líneas</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>Print It</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Your points will be put on Paper.</source>
            <translation>Tus puntos se imprimirán en papel.</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Archivo</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Acerca de</translation>
        </message>
        <message>
            <source>&amp;Open</source>
            <translation>&amp;Abrir</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Guardar</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>&amp;Shapes</source>
            <translation>&amp;Figuras</translation>
        </message>
        <message>
            <source>&amp;Cube</source>
            <translation>&amp;Cubo</translation>
        </message>
        <message>
            <source>&amp;Triangle1</source>
            <translation>&amp;Triángulo1</translation>
        </message>
        <message>
            <source>Triangle2</source>
            <translation>Triángulo2</translation>
        </message>
        <message>
            <source>Tetrahedron1</source>
            <translation>Tetraedro1</translation>
        </message>
        <message>
            <source>Tetrahedron2</source>
            <translation>Tetraedro2</translation>
        </message>
        <message>
            <source>&amp;Octagon1</source>
            <translation>&amp;Octógono1</translation>
        </message>
        <message>
            <source>Octagon2</source>
            <translation>Octógono2</translation>
        </message>
        <message>
            <source>Octagon3</source>
            <translation>Octógono3</translation>
        </message>
        <message>
            <source>Set Position X</source>
            <translation>Fijar posición X</translation>
        </message>
        <message>
            <source>Set Position Y</source>
            <translation>Fijar posición Y</translation>
        </message>
        <message>
            <source>String art drawing area</source>
            <translation>Área de dibujo del arte de hilos</translation>
        </message>
        <message>
            <source>String art drawing area, %1 point</source>
            <translation>Área de dibujo del arte de hilos, %1 punto</translation>
        </message>
        <message>
            <source>String art drawing area, %1 points</source>
            <translation>Área de dibujo del arte de hilos, %1 puntos</translation>
        </message>
        <message>
            <source>String Art</source>
            <translation>Arte de hilos</translation>
        </message>
        <message>
            <source>Number of tics</source>
            <translation>Número de marcas</translation>
        </message>
        <message>
            <source>"%1" can not be used for the number of tics on each line: type a number %2; only its whole part counts.</source>
            <translation>«%1» no sirve para el número de marcas en cada línea: escribe un número %2; solo cuenta la parte entera.</translation>
        </message>
        <message>
            <source>from 1 to %1 to print the strings</source>
            <translation>de 1 a %1 para imprimir los hilos</translation>
        </message>
        <message>
            <source>up to %1 (0 or less draws no strings)</source>
            <translation>hasta %1 (0 o menos no dibuja hilos)</translation>
        </message>
        <message>
            <source>X of the point</source>
            <translation>X del punto</translation>
        </message>
        <message>
            <source>Y of the point</source>
            <translation>Y del punto</translation>
        </message>
        <message>
            <source>100, as Current Position shows them</source>
            <translation>100, como los muestra «Posición actual»</translation>
        </message>
        <message>
            <source>Coordinate Error</source>
            <translation>Error de coordenadas</translation>
        </message>
        <message>
            <source>Your point is outside the area. X can not be greater than %1 and Y can not be greater than %2 .</source>
            <translation>Tu punto está fuera del área. X no puede ser mayor que %1 ni Y mayor que %2.</translation>
        </message>
        <message>
            <source>Click around on the area at the right or enter a coordinate and click in the set position.  Your strings will start forming.  Change the tic marks to 25 or more for the Shapes menu.  These are set shapes.  You may print them also.</source>
            <translation>Haz clic en el área de la derecha o escribe una coordenada y pulsa «Fijar posición». Tus hilos empezarán a formarse. Para el menú Figuras, pon 25 marcas o más. Son figuras ya hechas. También puedes imprimirlas.</translation>
        </message>
        <message>
            <source>Info About Program</source>
            <translation>Acerca del programa</translation>
        </message>
        <message>
            <source>You have not made a string art drawing of more than 2 points yet.</source>
            <translation>Aún no has hecho un dibujo de arte de hilos de más de 2 puntos.</translation>
        </message>
        <message>
            <source>Need a drawing to Save!</source>
            <translation>¡Hace falta un dibujo para guardar!</translation>
        </message>
        <message>
            <source>Enter the name of the file you want to Save:</source>
            <translation>Escribe el nombre del archivo que quieres guardar:</translation>
        </message>
        <message>
            <source>Save File Name</source>
            <translation>Nombre del archivo para guardar</translation>
        </message>
        <message>
            <source>You cancelled the Save.</source>
            <translation>Has cancelado el guardado.</translation>
        </message>
        <message>
            <source>File: %1 has been stored successfully</source>
            <translation>Archivo: %1 se ha guardado correctamente</translation>
        </message>
        <message>
            <source>Saved</source>
            <translation>Guardado</translation>
        </message>
        <message>
            <source>You will erase the current string art drawing.</source>
            <translation>Vas a borrar el dibujo de arte de hilos actual.</translation>
        </message>
        <message>
            <source>Are You sure?</source>
            <translation>¿Estás seguro?</translation>
        </message>
        <message>
            <source>File reading has been cancelled</source>
            <translation>Se ha cancelado la lectura del archivo</translation>
        </message>
        <message>
            <source>Cancelled Open</source>
            <translation>Apertura cancelada</translation>
        </message>
        <message>
            <source>Enter the name of the file you want to Open:</source>
            <translation>Escribe el nombre del archivo que quieres abrir:</translation>
        </message>
        <message>
            <source>Open File Name</source>
            <translation>Nombre del archivo para abrir</translation>
        </message>
        <message>
            <source>Open has been cancelled.</source>
            <translation>Se ha cancelado la apertura.</translation>
        </message>
        <message>
            <source>You may not print a shape with less than three points</source>
            <translation>No puedes imprimir una figura de menos de tres puntos</translation>
        </message>
        <message>
            <source>Need More Points</source>
            <translation>Faltan puntos</translation>
        </message>
        <message>
            <source> Do you want the shape Scaled to the width and height of the paper?</source>
            <translation> ¿Quieres escalar la figura al ancho y alto del papel?</translation>
        </message>
        <message>
            <source>Make Width of paper?</source>
            <translation>¿Al tamaño del papel?</translation>
        </message>
        <message>
            <source>All the points lie on one straight line across or down the page, so the shape can not be scaled to the paper. Print it without scaling instead.</source>
            <translation>Todos los puntos están en una misma recta horizontal o vertical, así que la figura no se puede escalar al papel. Imprímela sin escalar.</translation>
        </message>
        <message>
            <source>Do you want random colors?</source>
            <translation>¿Quieres colores aleatorios?</translation>
        </message>
        <message>
            <source>Colors?</source>
            <translation>¿Colores?</translation>
        </message>
    </context>
    <context>
        <name>frmTriangle</name>
        <message>
            <source>Triangle grids</source>
            <translation>Cuadrículas triangulares</translation>
        </message>
        <message>
            <source>Length (inches)</source>
            <translation>Longitud (pulgadas)</translation>
        </message>
        <message>
            <source>Angle (degrees)</source>
            <translation>Ángulo (grados)</translation>
        </message>
        <message>
            <source>Thickness (points)</source>
            <translation>Grosor (puntos)</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>Print It</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Triangle Grid</source>
            <translation>Cuadrícula triangular</translation>
        </message>
    </context>
    <context>
        <name>gp::Calibration</name>
        <message>
            <source>The calibration of the printer "%1" could not be kept in "%2": pages sent to it print as drawn.</source>
            <translation>No se pudo guardar en «%2» la calibración de la impresora «%1»: las páginas enviadas a ella se imprimen tal como se dibujan.</translation>
        </message>
        <message>
            <source>Pages sent to "%1" print %2.</source>
            <translation>Las páginas enviadas a «%1» se imprimen %2.</translation>
        </message>
        <message>
            <source>%1 % larger %2</source>
            <translation>un %1 % más grandes %2</translation>
        </message>
        <message>
            <source>%1 % smaller %2</source>
            <translation>un %1 % más pequeñas %2</translation>
        </message>
        <message>
            <source>The %1, %2, is too far from the ruler page's squares for Grid Pages to correct: on a printer at most 10 % off, the 10 cm square measures from %3 to %4 cm and the 5 in square from %5 to %6 in. Measure the square again; if it is that far off, the printer or its driver scales the pages: turn off "fit to page" in its settings.</source>
            <translation>La %1, %2, está demasiado lejos de los cuadrados de la página de reglas para que Grid Pages la corrija: en una impresora desviada como mucho un 10 %, el cuadrado de 10 cm mide de %3 a %4 cm y el de 5 pulg. de %5 a %6 pulg. Vuelve a medir el cuadrado; si está tan desviado, la impresora o su controlador escala las páginas: desactiva «ajustar a la página» en su configuración.</translation>
        </message>
        <message>
            <source>as drawn</source>
            <translation>tal como se dibujan</translation>
        </message>
        <message>
            <source>%1 and %2</source>
            <translation>%1 y %2</translation>
        </message>
        <message>
            <source>across</source>
            <translation>a lo ancho</translation>
        </message>
        <message>
            <source>down</source>
            <translation>a lo alto</translation>
        </message>
        <message>
            <source>%1, calibrated</source>
            <translation>%1, calibrada</translation>
        </message>
    </context>
    <context>
        <name>gp::Form</name>
        <message>
            <source>&amp;Page</source>
            <translation>&amp;Página</translation>
        </message>
        <message>
            <source>Preview %1...</source>
            <translation>Vista previa: %1...</translation>
        </message>
        <message>
            <source>Save %1 as PDF...</source>
            <translation>Guardar como PDF: %1...</translation>
        </message>
    </context>
    <context>
        <name>gp::Printer</name>
        <message>
            <source>Printer error: the print system's library (libcups2) cannot be loaded: %1.</source>
            <translation>Error de impresora: no se puede cargar la biblioteca del sistema de impresión (libcups2): %1.</translation>
        </message>
        <message>
            <source>The page preview cannot be shown: its module could not be loaded (%1).</source>
            <translation>No se puede mostrar la vista previa de la página: no se pudo cargar su módulo (%1).</translation>
        </message>
        <message>
            <source>the print service cut the connection off</source>
            <translation>el servicio de impresión cortó la conexión</translation>
        </message>
        <message>
            <source>its reply could not be read</source>
            <translation>no se pudo leer su respuesta</translation>
        </message>
        <message>
            <source>no reply</source>
            <translation>sin respuesta</translation>
        </message>
        <message>
            <source>Sent to the printer "%1", %2.</source>
            <translation>Enviada a la impresora «%1», %2.</translation>
        </message>
        <message>
            <source>The page could not be saved: the folder "%1" does not exist.</source>
            <translation>No se pudo guardar la página: la carpeta «%1» no existe.</translation>
        </message>
        <message>
            <source>The page could not be saved in the folder "%1" (%2). Nothing was written there.</source>
            <translation>No se pudo guardar la página en la carpeta «%1» (%2). No se escribió nada allí.</translation>
        </message>
        <message>
            <source>Saved as "%1".</source>
            <translation>Guardada como «%1».</translation>
        </message>
        <message>
            <source>or choose another printer under "Printer" on the main menu</source>
            <translation>o elige otra impresora en «Impresora» del menú principal</translation>
        </message>
        <message>
            <source>The print server "%1" does not answer, so the page cannot be printed. Check that it is on and can be reached, and try again.</source>
            <translation>El servidor de impresión «%1» no responde, así que la página no se puede imprimir. Comprueba que está encendido y accesible, y vuelve a intentarlo.</translation>
        </message>
        <message>
            <source>The page cannot be printed: the print service (CUPS) is not answering (it took the request and gave no reply). To print, restart it, for example with "sudo systemctl restart cups".</source>
            <translation>La página no se puede imprimir: el servicio de impresión (CUPS) no responde (recibió la petición y no dio respuesta). Para imprimir, reinícialo, por ejemplo con «sudo systemctl restart cups».</translation>
        </message>
        <message>
            <source>This computer has no print service (CUPS is not installed), so the page cannot be printed. To print, install it, for example with "sudo apt-get install cups", and set up the printer.</source>
            <translation>Este ordenador no tiene servicio de impresión (CUPS no está instalado), así que la página no se puede imprimir. Para imprimir, instálalo, por ejemplo con «sudo apt-get install cups», y configura la impresora.</translation>
        </message>
        <message>
            <source>The print service (CUPS) is not running, so the page cannot be printed. To print, start it, for example with "sudo systemctl start cups".</source>
            <translation>El servicio de impresión (CUPS) no está en marcha, así que la página no se puede imprimir. Para imprimir, inícialo, por ejemplo con «sudo systemctl start cups».</translation>
        </message>
        <message>
            <source>The printer "%1" is stopped. Resume it in the system's printer settings (%2), and try again.</source>
            <translation>La impresora «%1» está detenida. Reanúdala en la configuración de impresoras del sistema (%2) y vuelve a intentarlo.</translation>
        </message>
        <message>
            <source>The printer "%1" is not accepting jobs. Let it accept jobs in the system's printer settings (%2), and try again.</source>
            <translation>La impresora «%1» no acepta trabajos. Permite que los acepte en la configuración de impresoras del sistema (%2) y vuelve a intentarlo.</translation>
        </message>
        <message>
            <source>The printer "%1" chosen under "Printer" on the main menu is not set up on this computer any more. Choose another printer there, and try again.</source>
            <translation>La impresora «%1» elegida en «Impresora» del menú principal ya no está configurada en este ordenador. Elige allí otra impresora y vuelve a intentarlo.</translation>
        </message>
        <message>
            <source>The printer "%1" asks for a user name and password, which this program cannot give: print to another printer or ask whoever runs it.</source>
            <translation>La impresora «%1» pide un nombre de usuario y una contraseña que este programa no puede dar: imprime en otra impresora o pregunta a quien la administra.</translation>
        </message>
        <message>
            <source>The printer "%1" cannot be used (%2). Check it in the system's printer settings (%3), and try again.</source>
            <translation>La impresora «%1» no se puede usar (%2). Revísala en la configuración de impresoras del sistema (%3) y vuelve a intentarlo.</translation>
        </message>
        <message>
            <source>The print service (CUPS) could not say which printer to use (%1). Check the printers in the system's printer settings, and try again.</source>
            <translation>El servicio de impresión (CUPS) no pudo decir qué impresora usar (%1). Revisa las impresoras en la configuración de impresoras del sistema y vuelve a intentarlo.</translation>
        </message>
        <message>
            <source>There is no default printer set up. To print, choose a printer under "Printer" &gt; "Printer and Copies..." on the main menu.</source>
            <translation>No hay ninguna impresora predeterminada configurada. Para imprimir, elige una impresora en «Impresora» &gt; «Impresora y copias...» del menú principal.</translation>
        </message>
        <message>
            <source>There is no default printer set up. Set one up in the system's printer settings to print.</source>
            <translation>No hay ninguna impresora predeterminada configurada. Para imprimir, configura una en la configuración de impresoras del sistema.</translation>
        </message>
        <message>
            <source>The page could not be sent to the printer "%1" (%2). Check the printer in the system's printer settings (%3), and try again.</source>
            <translation>No se pudo enviar la página a la impresora «%1» (%2). Revisa la impresora en la configuración de impresoras del sistema (%3) y vuelve a intentarlo.</translation>
        </message>
        <message>
            <source>It is not known whether the page reached the printer "%1": look at the printer before printing again.</source>
            <translation>No se sabe si la página llegó a la impresora «%1»: mira la impresora antes de volver a imprimir.</translation>
        </message>
        <message>
            <source>The page was already on its way to the printer "%1" when its window was closed: it may still print.</source>
            <translation>La página ya iba camino de la impresora «%1» cuando se cerró su ventana: puede que aún se imprima.</translation>
        </message>
        <message>
            <source>%1 Save the page as a PDF file instead?</source>
            <translation>%1 ¿Guardar la página como archivo PDF en su lugar?</translation>
        </message>
        <message>
            <source>Save the Page as PDF</source>
            <translation>Guardar la página como PDF</translation>
        </message>
        <message>
            <source>The page could not be saved as "%1" (%2). Nothing there was changed.</source>
            <translation>No se pudo guardar la página como «%1» (%2). No se cambió nada allí.</translation>
        </message>
        <message>
            <source>The page could not be started.</source>
            <translation>No se pudo empezar la página.</translation>
        </message>
        <message>
            <source>no free number up to %1</source>
            <translation>ningún número libre hasta %1</translation>
        </message>
        <message>
            <source>Sent to the printer "%1", %2, calibrated.</source>
            <translation>Enviada a la impresora «%1», %2, calibrada.</translation>
        </message>
    </context>
    <context>
        <name>gp::PrinterChoice</name>
        <message>
            <source>The printer and copies chosen before could not be read from "%1", so pages print on the system's default printer, 1 copy, until others are chosen under "Printer" &gt; "Printer and Copies..." on the main menu.</source>
            <translation>No se pudieron leer de «%1» la impresora y las copias elegidas antes, así que las páginas se imprimen en la impresora predeterminada del sistema, 1 copia, hasta que se elijan otras en «Impresora» &gt; «Impresora y copias...» del menú principal.</translation>
        </message>
        <message>
            <source>%1 (the system's default printer)</source>
            <translation>%1 (impresora predeterminada del sistema)</translation>
        </message>
        <message>
            <source>the system's default printer</source>
            <translation>la impresora predeterminada del sistema</translation>
        </message>
        <message>
            <source>%1, %2</source>
            <translation>%1, %2</translation>
        </message>
        <message>
            <source>1 copy</source>
            <translation>1 copia</translation>
        </message>
        <message>
            <source>%1 copies</source>
            <translation>%1 copias</translation>
        </message>
    </context>
    <context>
        <name>gp::SaveTarget</name>
        <message>
            <source>"%1" already exists. Do you want to replace it?</source>
            <translation>«%1» ya existe. ¿Quieres reemplazarlo?</translation>
        </message>
        <message>
            <source>"%1" is read-only: it cannot be replaced. Choose another name.</source>
            <translation>«%1» es de solo lectura: no se puede reemplazar. Elige otro nombre.</translation>
        </message>
        <message>
            <source>"%1" is a folder, not a file. Choose a file name.</source>
            <translation>«%1» es una carpeta, no un archivo. Elige un nombre de archivo.</translation>
        </message>
        <message>
            <source>"%1" is a device, not a file. Choose another name.</source>
            <translation>«%1» es un dispositivo, no un archivo. Elige otro nombre.</translation>
        </message>
        <message>
            <source>"%1" is a pipe (FIFO), not a file. Choose another name.</source>
            <translation>«%1» es una tubería (FIFO), no un archivo. Elige otro nombre.</translation>
        </message>
        <message>
            <source>"%1" is a socket, not a file. Choose another name.</source>
            <translation>«%1» es un socket, no un archivo. Elige otro nombre.</translation>
        </message>
        <message>
            <source>"%1" is not a plain file. Choose another name.</source>
            <translation>«%1» no es un archivo normal. Elige otro nombre.</translation>
        </message>
        <message>
            <source>"%1" is a longer name than the file system takes. Choose a shorter name.</source>
            <translation>«%1» es un nombre más largo de lo que admite el sistema de archivos. Elige un nombre más corto.</translation>
        </message>
        <message>
            <source>The folder "%1" does not exist. Choose another place.</source>
            <translation>La carpeta «%1» no existe. Elige otro lugar.</translation>
        </message>
        <message>
            <source>The folder "%1" is read-only: nothing can be saved there. Choose another place.</source>
            <translation>La carpeta «%1» es de solo lectura: no se puede guardar nada allí. Elige otro lugar.</translation>
        </message>
    </context>
</TS>
