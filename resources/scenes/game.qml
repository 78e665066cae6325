import QtQuick
import Mollarks
import "../prefabs/main_screen"

// The game scene, from back to front. Each `Instance` is named after the main screen's field that holds it.
Item {
    anchors.fill: parent

    // First, so that the session is counted before the main screen starts.
    Item { property string component: "main" }

    Item {
        property string component: "canvas_height_scaler disasters_controller"

        anchors.fill: parent

        Picture { objectName: "m_background_image"; anchors.fill: parent; cover: true }

        Item {
            property string component: "adaptive_rect"

            Instance { source: "prefabs/main_screen/main_screen" }

            // The sliding windows, in the order of their buttons
            Item {
                anchors.fill: parent
                anchors.topMargin: Theme.balancesHeight
                anchors.bottomMargin: Theme.bottomBarHeight

                Instance { objectName: "m_achievements_controller"; source: "prefabs/achievements/achievements_controller" }
                Instance { objectName: "m_boosters_controller"; source: "prefabs/boosters/boosters_controller" }
                Instance { objectName: "m_upgrades_controller"; source: "prefabs/upgrades/upgrades_controller" }
                Instance { objectName: "m_managers_controller"; source: "prefabs/managers/managers_controller" }
                Instance { objectName: "m_multiverse_controller"; source: "prefabs/multiverse/multiverse_controller" }
                Instance { objectName: "m_dark_energy_controller"; source: "prefabs/time_travel/dark_energy_controller" }
            }
            BottomBar { y: parent.height - height; width: parent.width }

            // Between the popups of a time travel, nothing else can be opened or closed.
            Blocker { objectName: "m_time_travel_fence"; visible: false }
            Instance { objectName: "m_energy_level_notification"; source: "prefabs/info/energy_level_notification" }
            // Over the milestone toast: losing progress matters more.
            Instance { source: "prefabs/info/save_failure_notice" }
        }

        Instance { objectName: "m_tutorial_controller"; source: "prefabs/tutorial/tutorial" }

        Item {
            property string component: "popups2"

            anchors.fill: parent

            // Built only when one is asked for.
            Template { objectName: "m_common_congrats"; source: "prefabs/dialogs/common_congrats" }
            Template { objectName: "m_not_enough_crystals"; source: "prefabs/info/dormant/not_enough_crystals" }
            Template { objectName: "m_thanks_for_purchasing"; source: "prefabs/store/thanks_for_purchasing" }
            Template { objectName: "m_loading_indicator"; source: "prefabs/dialogs/dormant/loading_indicator" }
            Template { objectName: "m_purchasing"; source: "prefabs/store/dormant/purchasing" }
            Template { objectName: "m_log_controller"; source: "prefabs/dialogs/log_controller" }
            Template { objectName: "m_equivalent_congrats"; source: "prefabs/info/dormant/equivalent_congrats" }
            Template { objectName: "m_wait_internet_connection"; source: "prefabs/dialogs/wait_internet_connection" }

            // All popups are siblings, so the one that opened last is in front.
            Item {
                objectName: "m_layer_0"
                anchors.fill: parent

                // Shared dialogs
                Instance { objectName: "m_reward_receive_controller"; source: "prefabs/rewards/reward_receive_controller" }
                Instance { objectName: "m_ad_opening_message_controller"; source: "prefabs/ads/ad_opening_message_controller" }
                Instance { objectName: "m_yes_no_dialog"; source: "prefabs/dialogs/yes_no_dialog" }
                Instance { objectName: "m_common_energy_congrats"; source: "prefabs/dialogs/common_energy_congrats" }
                Instance { objectName: "m_common_info_controller"; source: "prefabs/dialogs/common_info_controller" }

                // The disasters and the player's progress
                Instance { objectName: "m_milestones_list_controller"; source: "prefabs/achievements/milestones_list_controller" }
                Instance { objectName: "m_main_character_controller"; source: "prefabs/achievements/main_character_controller" }
                Instance { objectName: "m_antihero_controller"; source: "prefabs/disasters/antihero_controller" }
                Instance { objectName: "m_disasters_info_controller"; source: "prefabs/disasters/disasters_info_controller" }
                Instance { objectName: "m_game_over_controller"; source: "prefabs/game_over/game_over_controller" }

                // The store and its offers
                Instance { objectName: "m_shop_controller"; source: "prefabs/store/shop_controller" }
                Instance { objectName: "m_special_offer_controller"; source: "prefabs/offers/special_offer_controller" }
                Instance { objectName: "m_first_time_buyer_special_offer_controller"; source: "prefabs/offers/first_time_buyer_special_offer_controller" }
                Instance { objectName: "m_free_reward_controller"; source: "prefabs/offers/free_reward_controller" }

                // Boosts, warps and time away
                Instance { objectName: "m_after_offline_controller"; source: "prefabs/collecting/after_offline_controller" }
                Instance { objectName: "m_black_hole_controller"; source: "prefabs/collecting/black_hole_controller" }
                Instance { objectName: "m_black_hole_animation"; source: "prefabs/collecting/black_hole_animation" }
                Instance { objectName: "m_time_warp_animation"; source: "prefabs/boosters/time_warp_animation" }
                Instance { objectName: "m_warps_controller"; source: "prefabs/boosters/warps_controller" }
                Instance { objectName: "m_boost_controller"; source: "prefabs/boosts/boost_controller" }
                Instance { objectName: "m_profit_boost_controller_old"; source: "prefabs/boosts/profit_boost_controller_old" }
                Instance { objectName: "m_profit_boost_controller"; source: "prefabs/boosts/profit_boost_controller" }
                Instance { objectName: "m_disaster_boost_controller"; source: "prefabs/boosts/disaster_boost_controller" }

                // Time travel and crystals
                Instance { objectName: "m_using_time_stone_controller"; source: "prefabs/time_travel/using_time_stone_controller" }
                Instance { objectName: "m_watch_before_dark_energy_controller"; source: "prefabs/time_travel/watch_before_dark_energy_controller" }
                Instance { objectName: "m_dark_energy_congrats_controller"; source: "prefabs/dialogs/common_energy_congrats" }
                Instance { objectName: "m_time_travel_animation"; source: "prefabs/time_travel/time_travel_animation" }
                Instance { objectName: "m_energy_concentrator_controller"; source: "prefabs/converters/energy_concentrator_controller" }
                Instance { objectName: "m_reality_crystals_creator_controller"; source: "prefabs/converters/reality_crystals_creator_controller" }
                Instance { objectName: "m_create_power_crystals_animation"; source: "prefabs/converters/create_power_crystals_animation" }
                Instance { objectName: "m_create_reality_crystals_animation"; source: "prefabs/converters/create_reality_crystals_animation" }

                // Menu, settings and information
                Instance { objectName: "m_menu_controller"; source: "prefabs/menu/menu_controller" }
                Instance { objectName: "m_energy_info_controller"; source: "prefabs/info/energy_info_controller" }
                Instance { objectName: "m_equivalent_controller"; source: "prefabs/info/equivalent_controller" }
                Instance { objectName: "m_cheats_controller"; source: "prefabs/cheats/cheats_controller" }
                Instance { objectName: "m_cheats_input_field_controller"; source: "prefabs/cheats/cheats_input_field_controller" }
                Instance { objectName: "m_settings_controller"; source: "prefabs/menu/settings_controller" }
                Instance { objectName: "m_about_music_controller"; source: "prefabs/dialogs/about_music_controller" }
                Instance { objectName: "m_rate_app_controller"; source: "prefabs/info/rate_app_controller" }

                // The account
                Instance { objectName: "m_enter_account_popup"; source: "prefabs/account/enter_account_popup" }
                Instance { objectName: "m_create_account_popup"; source: "prefabs/account/create_account_popup" }
                Instance { objectName: "m_forgot_password_popup"; source: "prefabs/account/forgot_password_popup" }
                Instance { objectName: "m_post_password_reset_popup"; source: "prefabs/account/post_password_reset_popup" }
                Instance { objectName: "m_account_popup"; source: "prefabs/account/account_popup" }
                Instance { objectName: "m_choose_cloud_save_data_source_popup"; source: "prefabs/account/choose_cloud_save_data_source_popup" }
                Instance { objectName: "m_choose_local_data_popup"; source: "prefabs/account/choose_local_data_popup" }
                Instance { objectName: "m_log_out_account_popup"; source: "prefabs/account/log_out_account_popup" }
                Instance { objectName: "m_account_deletion_popup"; source: "prefabs/account/account_deletion_popup" }
                Instance { objectName: "m_account_was_deleted_popup"; source: "prefabs/account/account_was_deleted_popup" }
                Instance { objectName: "m_recent_login_required_popup"; source: "prefabs/account/recent_login_required_popup" }
                Instance { objectName: "m_restart_app_required_popup"; source: "prefabs/account/restart_app_required_popup" }
                Instance { objectName: "m_account_deleted_restart_app_popup"; source: "prefabs/account/account_deleted_restart_app_popup" }

                // Nothing opens these, so they are neither compiled nor built until they are cloned.
                Template { objectName: "m_speed_boost_for_crystals_controller"; source: "prefabs/boosts/dormant/speed_boost_for_crystals_controller" }
                Template { objectName: "m_profit_boost_for_crystals_controller"; source: "prefabs/boosts/dormant/profit_boost_for_crystals_controller" }
                Template { objectName: "m_permanent_multiplier_info_controller"; source: "prefabs/info/dormant/permanent_multiplier_info_controller" }
                Template { objectName: "m_power_crystal_info_controller"; source: "prefabs/info/dormant/power_crystal_info_controller" }
                Template { objectName: "m_reality_crystal_info_controller"; source: "prefabs/info/dormant/reality_crystal_info_controller" }
            }
            Item { objectName: "m_layer_1"; anchors.fill: parent }
        }

        Item {
            property string component: "popups_factory"

            anchors.fill: parent

            Item { objectName: "m_screen_space_popups_holder"; anchors.fill: parent }
        }
    }
}
