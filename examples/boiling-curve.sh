#!/bin/sh
# The boiling curve of liquid lead from its line in a metal table,
# log10(p/atm) = 4.911 - 9701/T, drawn by gnuplot into boiling-curve.png.
# --header writes the columns' names and units first (p/atm, T/K): the axes take them.
boilcalc --form log10 --header --curve 1e-4 1 40 4.911 -9701 > lead-curve.tsv
p_label=$(head -n 1 lead-curve.tsv | cut -f 1)
T_label=$(head -n 1 lead-curve.tsv | cut -f 2)
gnuplot <<PLOT
set terminal pngcairo size 720,450
set output 'boiling-curve.png'
set logscale x
set format x '10^{%L}'
set xlabel '$p_label'
set ylabel '$T_label'
set grid
# The curve rises from the lower left to the upper right: the legend goes top left.
set key top left
plot 'lead-curve.tsv' skip 1 using 1:2 with linespoints pointtype 7 pointsize 0.6 title 'Pb: log10 p = 4.911 - 9701/T'
PLOT
