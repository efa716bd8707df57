#!/bin/bash
# Render every SVG through SDL_image and build contact sheets.
U=/work/main/assets/ui; P=/tmp/art/png; S=/tmp/art/sheets
rm -rf $P $S; mkdir -p $P $S
/tmp/art/render $P $U/*.svg | grep -v '^ok'
mk(){ out=$1; tile=$2; cols=$3; shift 3; files=(); for f in "$@"; do files+=("$P/$f.png"); done
  montage "${files[@]}" -background '#142057' -geometry ${tile}+12+12 -tile ${cols}x "$S/$out"; }
cd $U
mk 01_currency_packs.png 200x200 6 icon_*.svg token_doubler.svg gem_*.svg coins_*.svg
mk 02_chrome.png 200x200 6 btn_*.svg tab_*.svg pass_*.svg lock.svg padlock_big.svg plinth.svg glow.svg sparkle.svg tap_hand.svg check.svg level_*.svg bar_*.svg
mk 03_leagues_ranks.png 220x220 6 league_*.svg rank_*.svg
mk 04_boxes.png 300x300 5 box_*.svg ad_offer.svg
mk 05_frames_small.png 300x300 4 $(ls frame_*.svg | grep -v full)
mk 06_frames_full.png 300x367 4 frame_*_full.svg
mk 07_logo_backdrops.png 400x400 4 logo.svg bg_main.svg bg_pass.svg bg_piece_*.svg
ls -la $S
