# Effects are the recipes of one table, and every score is a piece of music; docs/assets.md describes both.

RECIPES := bgm/effects.txt
EFFECTS := $(addprefix $(OUT)/bgm/,$(shell awk '/^[A-Za-z]/ { print $$1 }' $(RECIPES)))

BUILT += $(EFFECTS) $(patsubst %.abc,$(OUT)/%.mp3,$(call sources,*.abc))

$(EFFECTS): $(RECIPES) ../tools/recipe-to-sound ../tools/level-sound
	@../tools/recipe-to-sound $< $@

$(OUT)/%.mp3: %.abc shared/drums.abc ../tools/score-to-music ../tools/level-sound
	@../tools/score-to-music $< $@
