# The game system routines, each run directly on a board of synthetic
# regions (tests/game/routine_board.h).
tvn_add_gtest(tvn_game_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/game/routine_board.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/routine_expect.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/aim_burst_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/animation_sequencer_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/arm_carrier_parts_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/arm_carrier_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/assorted_enemy_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/band_stream_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/banner_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/bay_launcher_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/beam_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/boss_arms_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/boss_attacks_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/boss_beam_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/boss_body_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/boss_core_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/boss_guns_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/boss_opening_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/boss_second_phase_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/boss_shoulders_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/boss_sides_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/boss_third_phase_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/boss_wings_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/bullet_firing_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/camera_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/carrier_enemy_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/child_spawners_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/coins_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/composer_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/curved_beam_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/debris_cloud_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/depth_emitters_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/display_list_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/diving_enemy_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/eeprom_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/effect_sprites_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/element_objects_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/enemy_bullets_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/enemy_generators_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/enemy_shots_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/exhaust_trail_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/explosions_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/falling_projectile_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/flat_list_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/flyer_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/frame_service_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/ground_carrier_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/ground_gunners_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/ground_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/gun_flyer_emergence_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/gun_flyer_ground_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/gun_flyer_rising_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/gun_flyer_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/gun_pods_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/gun_vehicle_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/hatch_carrier_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/hatch_enemy_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/hinged_object_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/hit_boxes_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/hit_sparks_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/homing_enemy_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/homing_flyer_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/hud_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/item_awards_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/item_carrier_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/items_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/large_enemy_parts_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/large_enemy_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/laser_drawing_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/lasers_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/layer_list_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/layer_programs_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/layer_runner_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/layer_scroll_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/levels_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/lines_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/list_walk_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/lock_on_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/member_rings_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/move_script_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/music_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/object_motion_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/object_pools_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/palette_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/particles_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/path_flyer_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/player_pull_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/player_ships_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/player_shots_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/players_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/preprojected_emitters_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/presentation_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/random_trig_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/ranking_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/raster_lines_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/rising_enemy_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/rotor_boss_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/scene_sprites_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/scene_timeline_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/scheduler_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/score_popups_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/score_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/scripted_object_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/selftest_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/sequences_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/serial_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/settings_screen_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/ship_drawing_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/side_fighter_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/smoke_emitter_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/smoke_puff_emitter_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/sound_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/spinner_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/stage_setup_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/star_field_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/steered_vehicle_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/tallies_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/task_sprites_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/text_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/tile_blocks_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/tile_probe_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/title_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/type18_generator_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/type73_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/vectors_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/video_init_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/zoomed_ground_test.cpp
  LIBS tvn_native)

# The routines that have a 68k twin in the test ROM (tests/game/twins), their
# case generators and the board that runs them, shared by the twins test and
# the game benchmark. The build finds the twins (tools/testrom_twins.cmake);
# their list and a table with a row for each, hookable or not, are generated
# here. An object library: the case generators register themselves, so none
# of them may be left out of a link.
set(_tw_gen ${PROJECT_BINARY_DIR}/generated/twins)
string(REPLACE ";" "\n" _tw_rows "${TVN_TWIN_ADDRESSES}")
file(CONFIGURE OUTPUT ${_tw_gen}/twin_rows.txt CONTENT "${_tw_rows}\n")
string(REPLACE ";" ", " _tw_list "${TVN_TWIN_ADDRESSES}")
string(REPLACE ";" ", " _tw_waiting "${TVN_TWINS_WAITING}")
file(CONFIGURE OUTPUT ${_tw_gen}/twin_list.cpp CONTENT
  "// Generated from the twins in tests/game/twins: do not edit.\n#include \"tests/game/twin_cases.h\"\n\n\
const uint32_t tvn_twin_addresses[] = {${_tw_list}};\n\
const uint32_t tvn_twin_count = sizeof tvn_twin_addresses / sizeof tvn_twin_addresses[0];\n\
const std::vector<uint32_t> tvn_twins_waiting = {${_tw_waiting}};\n")
add_custom_command(
  OUTPUT ${_tw_gen}/twin_table.cpp
  COMMAND tvn_gen_native_table rows ${TVN_NATIVE_MANIFEST} ${_tw_gen}/twin_rows.txt ${_tw_gen}/twin_table.cpp
  DEPENDS tvn_gen_native_table ${TVN_NATIVE_MANIFEST} ${_tw_gen}/twin_rows.txt
  COMMENT "Generating the table of the routines with a twin")
file(GLOB _tw_cases CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/game/twins/kr_*_cases.cpp)
add_library(tvn_twins OBJECT
  ${_tw_gen}/twin_table.cpp
  ${_tw_gen}/twin_list.cpp
  ${_tw_cases}
  ${CMAKE_CURRENT_LIST_DIR}/game/twin_cases.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game/twin_board.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board/board_driver.cpp)
tvn_target_defaults(tvn_twins)
target_link_libraries(tvn_twins PUBLIC tvn_native)
target_compile_definitions(tvn_twins PUBLIC TVN_TEST_ROMSET="${TVN_TEST_ROMSET}")
add_dependencies(tvn_twins testrom)

# Each native routine against its twin under verify mode.
tvn_add_gtest(tvn_game_twins_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/game/twin_runner.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/twins_verify_test.cpp
  LIBS tvn_twins tvn_native)
