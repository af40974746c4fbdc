#!/usr/bin/env bash
# Draws the memory curve of a bench/memoria.sh run with ImageMagick: resident size (VmRSS,
# blue) and its peak (VmHWM, red) in MiB against minutes, with a grid every 5 minutes and
# every 5 MiB.
#
#   bench/memoria-plot.sh CSV PNG [TITLE]
set -euo pipefail

csv=$1
png=$2
title=${3:-Resident memory of the game over a long session}
command -v convert >/dev/null || { echo "needs ImageMagick (convert)" >&2; exit 2; }

# The drawing as ImageMagick primitives: a 1000x560 canvas, the plot inside 80..960 x 60..480.
draw=$(awk -F, -v title="$title" '
  # The first sample is taken while the program starts: the curve begins at the second.
  NR == 1 { next }
  {
    n++; t[n] = $2; r[n] = $3 / 1024; h[n] = $4 / 1024
    if (n == 2 || (n > 2 && r[n] < lo)) lo = r[n]
    if (n > 1 && h[n] > hi) hi = h[n]
    if (t[n] > tmax) tmax = t[n]
  }
  END {
    ymin = int(lo / 5) * 5; ymax = (int(hi / 5) + 1) * 5
    xmax = (int((tmax - 0.001) / 5) + 1) * 5; if (xmax < 5) xmax = 5
    L = 80; R = 960; T = 60; B = 480
    printf "font-size 18 fill black text 80,35 \"%s\" ", title
    printf "font-size 14 "
    for (m = 0; m <= xmax; m += 5) {
      x = L + (R - L) * m / xmax
      printf "stroke #dddddd line %.1f,%d %.1f,%d stroke none fill black text %.1f,%d \"%d\" ", x, T, x, B, x - 6, B + 22, m
    }
    for (y = ymin; y <= ymax; y += 5) {
      py = B - (B - T) * (y - ymin) / (ymax - ymin)
      printf "stroke #dddddd line %d,%.1f %d,%.1f stroke none fill black text %d,%.1f \"%d\" ", L, py, R, py, L - 35, py + 5, y
    }
    printf "stroke none fill black text %d,%d \"minutes\" ", (L + R) / 2 - 25, B + 48
    printf "text 12,%d \"MiB\" ", (T + B) / 2
    printf "stroke black fill none rectangle %d,%d %d,%d ", L, T, R, B
    printf "stroke red stroke-width 2 fill none polyline"
    for (i = 2; i <= n; i++) printf " %.1f,%.1f", L + (R - L) * t[i] / xmax, B - (B - T) * (h[i] - ymin) / (ymax - ymin)
    printf " stroke blue polyline"
    for (i = 2; i <= n; i++) printf " %.1f,%.1f", L + (R - L) * t[i] / xmax, B - (B - T) * (r[i] - ymin) / (ymax - ymin)
    printf " stroke-width 1 stroke none fill blue text %d,%d \"VmRSS\" fill red text %d,%d \"VmHWM (peak)\" ", R - 220, T - 12, R - 140, T - 12
  }' "$csv")

convert -size 1000x560 xc:white -draw "$draw" "$png"
