#!/usr/bin/env bash
# Takes the screenshots of docs/screenshots/ with the desktop client, window-less:
#   main.png            the first-run main screen (four mats, 5000 coins, Buy with the pointer)
#   after_autoplay.png  the same save after a quarter hour of the headless autoplay player, the
#                       day's reward claimed
#   later_board.png     a later save: nine mats with axes up to level 14, shop, boost and sell
#   ten_mats.png        ten mats and 12 345 678 coins: short numbers, the board clear of the HUD
#   speed_boost.png     the later save's boost window, five and a half minutes of boost left
#   offline.png         the later save started again after eight hours away: the offline offer
#   consent.png         the consent form of a first run, before any answer
#   house_video.png     a house video playing for the free rubies of the later save
#   shop_late_page.png  ten mats, 12 345 678 coins, level 22 reached: the shop opens on its third
#                       page, at the dearest axe those coins buy, above the first locked rows
#   settings.png        the later save's settings window, music switched off
#   language.png        its language window, French just chosen by its flag
#   rate.png            the rate window as the settings open it (store page, close)
#   daily_reward.png    the later save's calendar offering day 4 of a streak (days 1 to 3 ticked)
#   missions.png        the mission list of the later save: tiers done, claimable and under way
#   mission_reward.png  the reward window of a mission claimed there, waiting for its buttons
#   promoted_apps.png   the later save with the corner of promoted apps switched on (a copy of
#                       the assets whose settings file unlocks it)
#   link.png            the link window its app button opens
#   main_<language>.png, shop_<language>.png
#                       the ten-mat save's main screen and shop in Arabic, Thai, Hindi, Japanese,
#                       Russian and German
# and the windows that tools/screenshots/*.script open and picture (their `screenshot` steps):
#   extra_box.png, extra_box_upgrade.png   the axe chest filling, and its upgrade panel
#   bonus_button.png, bonus_offer.png, bonus_doubled.png   the bonus button popped up, its offer,
#                                          and the offer doubled once by rubies
# Usage: tools/make_screenshots.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
zarvok="${1:-build}/zarvok"
out=docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0

shoot() {  # data dir, start time, seconds, file, further flags
  "$zarvok" --data-dir "$1" --start-time "$2" --seconds "$3" --seed 1 --screenshot "$out/$4" "${@:5}" >/dev/null
}

shoot "$work/consent" 2026-03-05T10:00:00 5 consent.png
shoot "$work/first" 2026-03-05T10:00:00 3 main.png --press ConsentWindow.BtnAgree
"$zarvok" --headless --autoplay --seconds 900 --seed 1 --data-dir "$work/first" \
  --start-time 2026-03-05T10:00:05 >/dev/null
# The tutorial is over, so the day's calendar opens first; its claim starts a boost.
shoot "$work/first" 2026-03-05T10:15:10 2.9 after_autoplay.png --press DailyRewardManager.BtnReward

# A grown save: the first run's store with a later board written into it, left at the moment
# given, with the given seconds of boost left; then shot a day after the first run. $more holds
# further keys as KEY=VALUE words (whole numbers are stored as such), $shot_seconds the shot's
# moment.
more=""
grown() {  # data dir, axes, coins, last unlocked level, boost seconds, left at, file, flags
  shoot "$1" 2026-03-05T10:00:00 1 "$7"
  write_board "$@"
  shoot "$1" 2026-03-06T10:00:00 "${shot_seconds:-2.9}" "$7" "${@:8}"
}
write_board() {  # data dir, axes, coins, last unlocked level, boost seconds, left at
  /usr/bin/python3 - "$1/zarvok.db" "$2" "$3" "$4" "$5" "$6" $more <<'EOF'
import sqlite3, sys
store = sqlite3.connect(sys.argv[1])
axes = sys.argv[2].split(",")
texts = {"axesString": sys.argv[2], "axeBoxString": ",".join("0" * len(axes)), "coins": sys.argv[3],
         "dailyRewardTime": "3_6", "speedUpSec": sys.argv[5], "leavingTime": sys.argv[6]}
numbers = {"matCount": len(axes), "lastUnlock": int(sys.argv[4]), "playerLevel": 6, "rubies": 35,
           "guide": 5, "dailyRewardCount": 2, "levelGiftClaimed": 6, "consentAnswer": 1,
           "AutoShowRate": 1}
for pair in sys.argv[7:]:
    key, value = pair.split("=", 1)
    texts.pop(key, None), numbers.pop(key, None)
    (numbers if value.isdigit() else texts)[key] = int(value) if value.isdigit() else value
for key, value in texts.items():
    store.execute("INSERT OR REPLACE INTO prefs VALUES (?, 1, NULL, ?)", (key, value))
for key, value in numbers.items():
    store.execute("INSERT OR REPLACE INTO prefs VALUES (?, 0, ?, NULL)", (key, value))
store.commit()
EOF
}
# Left at the moment of the shot (2026-03-06T10:00:00), or eight hours before it.
now=1772791200
grown "$work/later" 14,12,12,9,7,7,5,3,2 2485000 14 0 $now later_board.png
grown "$work/ten" 14,13,12,12,9,7,7,5,3,2 12345678 14 0 $now ten_mats.png
grown "$work/boost" 14,12,12,9,7,7,5,3,2 2485000 14 330 $now speed_boost.png \
  --press MainUIManager.OpenSpeedUpUI
grown "$work/away" 14,12,12,9,7,7,5,3,2 2485000 14 0 $((now - 8 * 3600)) offline.png
# The first unit never fills: the retry brings a video from the second one, then the button.
shot_seconds=9 grown "$work/video" 14,12,12,9,7,7,5,3,2 2485000 14 0 $now house_video.png \
  --press MainUIManager.ShowRewardVedio
grown "$work/shop" 22,21,20,20,18,17,15,14,12,10 12345678 22 0 $now shop_late_page.png \
  --press MainUIManager.OpenAxeShopUI
grown "$work/settings" 14,12,12,9,7,7,5,3,2 2485000 14 0 $now settings.png \
  --press MainUIManager.OpenSettingUI --press SettingManager.BtnMusic
grown "$work/language" 14,12,12,9,7,7,5,3,2 2485000 14 0 $now language.png \
  --press MainUIManager.OpenSettingUI --press SettingManager.OpenTrans --press Flag.French
grown "$work/rate" 14,12,12,9,7,7,5,3,2 2485000 14 0 $now rate.png \
  --press MainUIManager.OpenSettingUI --press SettingManager.OpenRate
more="dailyRewardTime=3_5 dailyRewardCount=3"
grown "$work/daily" 14,12,12,9,7,7,5,3,2 2485000 14 0 $now daily_reward.png
more="missionNum0=130 missionLv0=2 missionRLv0=2 missionNum1=13 missionLv1=1 missionRLv1=1
  missionNum2=24 missionLv2=1 missionRLv2=1 missionNum3=512 missionLv3=5 missionRLv3=4
  missionNum5=4 missionLv5=1 missionRLv5=1 missionNum6=2"
grown "$work/missions" 14,12,12,9,7,7,5,3,2 2485000 14 0 $now missions.png \
  --press MainUIManager.OpenMissionUI
shot_seconds=6.5 grown "$work/reward" 14,12,12,9,7,7,5,3,2 2485000 14 0 $now mission_reward.png \
  --press MainUIManager.OpenMissionUI --press MissionItem.GetReward
# The corner of promoted apps ships locked: these two shots run on a copy of the assets whose
# settings file unlocks it.
unlocked="$work/unlocked_assets"
cp -r assets "$unlocked"
/usr/bin/python3 - "$unlocked/config/game.json" <<'EOF'
import json, sys
settings = json.load(open(sys.argv[1]))
settings["crossPromotion"]["locked"] = False
json.dump(settings, open(sys.argv[1], "w"), indent=2)
EOF
ZARVOK_ASSETS="$unlocked" grown "$work/promoted" 14,12,12,9,7,7,5,3,2 2485000 14 0 $now \
  promoted_apps.png
ZARVOK_ASSETS="$unlocked" grown "$work/link" 14,12,12,9,7,7,5,3,2 2485000 14 0 $now link.png \
  --press AppButton.OpenLinkNotice
for script in tools/screenshots/*.script; do
  "$zarvok" --headless --data-dir "$work/$(basename "$script" .script)" --script "$script" >/dev/null
done
# The ten-mat save in other languages.
more=""
for language in Arabic Thai Hindi Japanese Russian German; do
  name=$(echo "$language" | tr '[:upper:]' '[:lower:]')
  # The first start already in that language, as a player of it would have it.
  shoot "$work/$name" 2026-03-05T10:00:00 1 "main_$name.png" --language "$language"
  write_board "$work/$name" 14,13,12,12,9,7,7,5,3,2 12345678 14 0 $now
  cp -r "$work/$name" "$work/${name}_shop"
  shoot "$work/$name" 2026-03-06T10:00:00 2.9 "main_$name.png" --language "$language"
  shoot "$work/${name}_shop" 2026-03-06T10:00:00 2.9 "shop_$name.png" --language "$language" \
    --press MainUIManager.OpenAxeShopUI
done
echo "Screenshots in $out/"
